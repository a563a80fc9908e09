// Fixed figures and words of the care reminders.

/** The farm list leaves out tasks late by more than this many days. */
export const LATE_DROP_DAYS = 21;
/** A repeating milestone's last offset when the pack gives none. */
export const REPEAT_LIMIT_DAYS = 3650;
/**
 * A reminder of the animal's youth (its young's milestones, and its own counted from its birth) lapses
 * once the animal is this many times the age at which the last of them was late: a doe of ten no
 * longer carries her kid shots, while a reminder missed this season stays on her page.
 */
export const YOUNG_LAPSE_FACTOR = 2;
/** Due within this many days counts as soon. */
export const SOON_DAYS = 7;
/** Mites per 100 bees when the season has no figure of its own. */
export const DEFAULT_MITE_THRESHOLD = 3;
export const MARE_CYCLE_DAYS = 21;

/** Month and day of the season anchors on a northern farm. */
export const SEASON_ANCHORS: Readonly<Record<string, string>> = Object.freeze({
  season_spring: '03-01',
  season_fall: '09-01',
  season_winter: '12-01',
});

/** Horse paper kinds and their words. */
export const PAPER_KINDS: Readonly<Record<string, string>> = Object.freeze({
  coggins: 'Coggins',
  health_cert: 'Health certificate (CVI)',
  registration: 'Registration papers',
  brand: 'Brand inspection',
  passport: 'Equine passport',
  insurance: 'Insurance',
  other: 'Paper',
});

export function paperWord(kind: string): string {
  return Object.hasOwn(PAPER_KINDS, kind) ? PAPER_KINDS[kind]! : 'Paper';
}

/** Matched anywhere in "<product> <active> <reason>" of a treatment. */
export const DEWORM_WORDS =
  /deworm|de-worm|wormer|anthelmint|ivermectin|moxidectin|doramectin|eprinomectin|fenbendazole|oxfendazole|albendazole|pyrantel|praziquantel|levamisole|morantel|safe-?guard|panacur|valbazen|cydectin|dectomax|eprinex|quest|strongid|zimecterin|eqvalan|ivomec|prohibit|rumatel/i;

const FIXED_ANCHOR_WORDS: Readonly<Record<string, string>> = {
  breeding_date: 'Bred',
  due_date: 'Due date',
  set_date: 'Eggs set',
  installed: 'Installed',
  queen_introduced: 'Queen put in',
  queen_cells: 'Queen cells seen',
  queen_emerged: 'Queen emerged',
  graft: 'Grafted',
  split: 'Split',
  season_fall: 'Fall',
  season_winter: 'Winter',
  season_spring: 'Spring',
  last_male_in: 'Male put in',
  last_male_out: 'Male taken out',
};

/** The word that names an anchor's date in a reminder's explanation. */
export function anchorWord(anchor: string, species: string, birthWord: string): string {
  if (anchor === 'birth_date') return species === 'bee' ? 'Installed' : 'Born';
  if (anchor === 'last_birth') return `Last ${birthWord}`;
  if (Object.hasOwn(FIXED_ANCHOR_WORDS, anchor)) return FIXED_ANCHOR_WORDS[anchor]!;
  return anchor.replace(/^last_/, 'Last ').replace(/_/g, ' ');
}
