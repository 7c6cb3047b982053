/*
 * Returns the one shared state, built on first call and kept for the run.
 */
#include "season/NflDisplayState.h"

NflDisplayState& NflDisplays()
{
    static NflDisplayState state;
    return state;
}
