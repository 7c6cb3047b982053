/*
 * Declares each window group's registration function and calls them all in turn from
 * RegisterAllWindows. The program's start runs that function once, after taking the folder lock
 * and before opening the splash window.
 */
#include "app/Registration.h"
#include "picksheets/PrintedPicksheetWindows.h"

// Only the printed picksheet group is declared through a header; the others are declared here, and
// their definitions must keep these exact signatures to link.
void RegisterCoreWindows();
void RegisterSeasonWindows();
void RegisterRosterWindows();
void RegisterStandingsWindows();
void RegisterNflDisplayWindows();
void RegisterCombinedWindows();
void RegisterNflStatsWindows();
void RegisterAllPicksWindows();
void RegisterMarginWindows();
void RegisterSurvivorWindows();
void RegisterDigitWindows();
void RegisterPicksheetWindows();
void RegisterWebPicksheetWindows();
void RegisterHostWindows();
void RegisterUploadWindows();
void RegisterAnalysesWindows();
void RegisterHighFiveWindows();
void RegisterLowPositionWindows();
void RegisterBracketWindows();
void RegisterSportsBoxWindows();
void RegisterMailWindows();
void RegisterConferenceWindows();
void RegisterWebsiteWindows();
void RegisterWebManagerWindows();

void RegisterAllWindows()
{
    RegisterCoreWindows();
    RegisterSeasonWindows();
    RegisterRosterWindows();
    RegisterStandingsWindows();
    RegisterNflDisplayWindows();
    RegisterCombinedWindows();
    RegisterNflStatsWindows();
    RegisterAllPicksWindows();
    RegisterMarginWindows();
    RegisterSurvivorWindows();
    RegisterDigitWindows();
    RegisterPicksheetWindows();
    RegisterWebPicksheetWindows();
    RegisterHostWindows();
    RegisterUploadWindows();
    RegisterAnalysesWindows();
    // The printed picksheet group registers between the analyses and high-five groups; groups
    // register in the order of these calls.
    RegisterPrintedPicksheetWindows();
    RegisterHighFiveWindows();
    RegisterLowPositionWindows();
    RegisterBracketWindows();
    RegisterSportsBoxWindows();
    RegisterMailWindows();
    RegisterConferenceWindows();
    RegisterWebsiteWindows();
    RegisterWebManagerWindows();
}
