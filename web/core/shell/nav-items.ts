// The navigation entries and the page tables of the frame.

export interface NavItem {
  key: string;
  label: string;
  icon: string;
}

export const NAV_ITEMS: readonly NavItem[] = [
  { key: 'today', label: 'Today', icon: '☀' },
  { key: 'animals', label: 'Animals', icon: '🐐' },
  { key: 'map', label: 'Map', icon: '🗺' },
  { key: 'pastures', label: 'Pastures', icon: '🌱' },
  { key: 'chores', label: 'Chores', icon: '✔' },
  { key: 'feed', label: 'Feed', icon: '🌾' },
  { key: 'money', label: 'Money', icon: '$' },
  { key: 'production', label: 'Production', icon: '📊' },
  { key: 'pictures', label: 'Pictures', icon: '📷' },
  { key: 'records', label: '4-H / FFA', icon: '🎗' },
  { key: 'add', label: 'Add', icon: '+' },
  { key: 'settings', label: 'Settings', icon: '⚙' },
  { key: 'help', label: 'Help', icon: '?' },
];

/** Pages whose main area gets the class `wide`. */
export const WIDE_PAGES: ReadonlySet<string> = new Set(['settings', 'animals', 'map', 'money', 'production', 'feed', 'pastures']);

/** Page key -> the manual's section that Help opens. */
export const HELP_SECTIONS: Readonly<Record<string, string>> = {
  today: 'home',
  animals: 'animals',
  animal: 'animals',
  add: 'animals',
  pedigree: 'animals',
  chores: 'chores',
  board: 'chores',
  feed: 'feed',
  money: 'money',
  production: 'eggs',
  records: 'youth',
  report: 'youth',
  worksheet: 'youth',
  settings: 'settings',
  pastures: 'pastures',
};
