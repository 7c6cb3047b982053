// The pick page pairs that browser_site writes (kPickSitePairs): each writer
// in two forms, <name>-piksheet.htm and <name>-survmargonly.htm.
// variant: cpts, cptslines, straight, straightlines; names: 'list' or
// 'cookie' (the password box comes with the list); partial: the pick page
// allows partial submissions.
export const pickPairs = [
  { name: 'cpts-list-tiebreak-sides-stats', variant: 'cpts', names: 'list', tiebreak: true, sides: true, stats: true, ou: false },
  { name: 'cpts-cookie', variant: 'cpts', names: 'cookie', tiebreak: false, sides: false, stats: false, ou: false },
  { name: 'cptslines-list-sides', variant: 'cptslines', names: 'list', tiebreak: false, sides: true, stats: false, ou: false },
  { name: 'cptslines-cookie-tiebreak-stats', variant: 'cptslines', names: 'cookie', tiebreak: true, sides: false, stats: true, ou: false },
  { name: 'straight-list-tiebreak-ou', variant: 'straight', names: 'list', tiebreak: true, sides: false, stats: false, ou: true },
  { name: 'straight-cookie-sides-stats', variant: 'straight', names: 'cookie', tiebreak: false, sides: true, stats: true, ou: false, partial: true },
  { name: 'straightlines-list-stats-ou', variant: 'straightlines', names: 'list', tiebreak: false, sides: false, stats: true, ou: true },
  { name: 'straightlines-cookie-tiebreak-sides', variant: 'straightlines', names: 'cookie', tiebreak: true, sides: true, stats: false, ou: false },
];
