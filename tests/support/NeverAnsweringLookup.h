#pragma once
// A name lookup that never answers, for the tests of what waits on one. A test
// program that links tests/support/NeverAnsweringLookup.cpp looks the name
// kNeverAnsweringHost up without an answer for kNeverAnsweringMs (far longer
// than any test waits), and every other name as the system does: the program's
// own getaddrinfo stands in front of the C library's for every library it
// uses (libcurl's resolver thread included).
inline constexpr const char* kNeverAnsweringHost = "lookup.never-answers.test";
inline constexpr int kNeverAnsweringMs = 30000;

// The lookups of kNeverAnsweringHost that are waiting now.
int NeverAnsweringLookupsWaiting();
