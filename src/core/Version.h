#pragma once
// The program's version number, shown as major "." minor in two digits and
// compared with the version published on the web at start-up.

constexpr int kProgramVersionMajor = 17;
constexpr int kProgramVersionMinor = 1;
