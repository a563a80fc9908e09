// The groups of the Settings page, in their order, with the card titles that belong to each.
export interface SettingsGroup {
  key: string;
  icon: string;
  title: string;
  /** Card titles that begin with one of these belong here ("Farm" only as a whole word). */
  starts: readonly string[];
}

export const SETTINGS_GROUPS: readonly SettingsGroup[] = [
  { key: 'farm', icon: '🏡', title: 'Farm & places', starts: ['Farm', '📍 Locations', '🌱 Pastures'] },
  {
    key: 'animals',
    icon: '🐐',
    title: 'Animals & species',
    starts: ['Import a pedigree', 'Breeds you typed in', 'How the dates work', '💊 Medicine', '✂ Nail / hoof trims'],
  },
  { key: 'processing', icon: '🔪', title: 'Processing', starts: ['🔪 Processing'] },
  { key: 'chores', icon: '✔', title: 'Chores & times', starts: ['Chore times', 'Cheers on this device'] },
  {
    key: 'people',
    icon: '👪',
    title: 'People, devices & sync',
    starts: ['People', 'Devices', '🔗 Farm sitter links', 'Sync phones', 'What we call them'],
  },
  { key: 'device', icon: '📱', title: 'This phone / PC', starts: ['Light / Dark mode', 'This device'] },
  { key: 'alerts', icon: '🔔', title: 'Photos & alerts', starts: ['📷 Photos', '🩺 Medical', 'Phone alerts'] },
  { key: 'money', icon: '🌾', title: 'Money & feed', starts: ['Feed tracking', 'Year-end records'] },
  {
    key: 'backup',
    icon: '💾',
    title: 'Backup & about',
    starts: ['Import from a spreadsheet', 'Your records are yours', 'Where your records', 'About'],
  },
  { key: 'other', icon: '⚙', title: 'Other', starts: [] },
];

/** Card titles that begin with these whole words are farm-wide: locked off parent mode. */
export const FARM_WIDE_TITLES: readonly string[] = ['Farm', 'Chore times', 'Feed tracking', 'People'];
