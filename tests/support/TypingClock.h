#pragma once
// The clock by which the drop-down lists' type-ahead tells a pause in the
// tests: it stands still unless a test moves it on, so that a loaded machine
// never puts a pause into a name a test types, and a test makes a pause
// without sleeping.
#include "platform/ListTypeAhead.h"

#include <QtGlobal>

namespace typing_clock {

inline qint64& Now()
{
    static qint64 now = 0;
    return now;
}

// Set once where the tests make their application.
inline void Use()
{
    platform::SetListSearchClock([] { return Now(); });
}

// The time between two keys of a name typed at a person's pace: well past
// the interval a double click or a quick search of the toolkit allows (0.4 s),
// well short of a pause.
constexpr qint64 kPace = 600;

} // namespace typing_clock

// A person's pace between two keys.
inline void TypingPace()
{
    typing_clock::Now() += typing_clock::kPace;
}

// A pause in the typing: the searches under way end, as the type-ahead's own
// timer would end them.
inline void TypingPause()
{
    typing_clock::Now() += platform::ListSearchPause();
    platform::EndPausedListSearches();
}
