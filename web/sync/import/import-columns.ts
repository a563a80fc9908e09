// The import template's header rows and example rows, one set per sheet kind. The template workbook
// and its CSV files carry exactly these rows; rows equal to an example are skipped on import.

export type ImportKind = 'animals' | 'people' | 'chores';

/** Kinds in the order a workbook's sheets are checked and their records added. */
export const IMPORT_KINDS: readonly ImportKind[] = ['people', 'animals', 'chores'];

export const IMPORT_COLUMNS: Readonly<Record<ImportKind, readonly string[]>> = {
  animals: [
    'Name', 'Tag / Tattoo', 'Species', 'Type', 'Sex', 'Breed', 'Born', 'Born date is a guess', 'Purpose', 'Location',
    'Dam', 'Sire', 'Colour / Variety', 'Registration #', 'Bought / Came to the farm', 'Head count', 'Weight',
    'Weight unit', 'Weight date', 'Project start', 'Project end', 'Whose project', 'Notes',
  ],
  people: ['Name', 'Role', 'Program', 'Club / Chapter', 'Birth date', 'Grade', 'County', 'State'],
  chores: ['Chore', 'Group', 'How often', 'Days', 'Seasons', 'From', 'To', 'Time', 'Who', 'Photo', 'Note'],
};

export const IMPORT_EXAMPLES: Readonly<Record<ImportKind, readonly (readonly string[])[]>> = {
  animals: [
    [
      'Clover', 'G101', 'Goats', 'Animal', 'F', 'Nubian', '03/14/2021', 'No', 'Dairy', 'Main barn', '', '', '',
      '', '', '', '135', 'lb', '04/01/2024', '', '', '', '',
    ],
    [
      'Daisy', 'G214', 'Goats', 'Animal', 'F', 'Nubian', '02/20/2024', 'No', '4-H / FFA', 'Kid pen', 'G101',
      'Thunder', '', '', '', '', '38', 'lb', '04/01/2024', '03/01/2024', '08/15/2024', 'Emma Example', '',
    ],
    [
      'Layers', '', 'Chickens', 'Group', '', 'Buff Orpington', '04/10/2023', 'No', 'Eggs', 'Coop', '', '', '',
      '', '', '18', '', '', '', '', '', '', '',
    ],
  ],
  people: [
    ['Pat Example', 'Parent', '', '', '', '', '', ''],
    ['Emma Example', 'Youth', '4-H', 'Clover Hill 4-H', '06/02/2012', '7', 'Greene', 'Ohio'],
  ],
  chores: [
    ['Feed and water the goats', 'Goats', 'Daily', '', '', '', '', '07:00', 'Emma Example', 'Optional', ''],
    ['Clean the goat pen', 'Goats', 'Weekly', 'Sat', '', '', '', '', 'Pat Example, Emma Example', 'No', ''],
    ['Check the goats\u2019 water for algae', 'Goats', 'Daily', '', 'Summer', '', '', '', '', '', ''],
    ['Trim the goats\u2019 hooves', 'Goats', 'Once', '', 'Spring', '', '', '', 'Pat Example', 'Required', ''],
  ],
};

/** Other header words (as keys) read as the template's keys. */
export const HEADER_ALIASES: Readonly<Record<string, string>> = {
  tag: 'tagtattoo', tattoo: 'tagtattoo', id: 'tagtattoo', earnumber: 'tagtattoo',
  colour: 'colourvariety', color: 'colourvariety', colorvariety: 'colourvariety', variety: 'colourvariety',
  registration: 'registration#', 'reg#': 'registration#', regno: 'registration#',
  bought: 'boughtcametothefarm', acquired: 'boughtcametothefarm',
  count: 'headcount', head: 'headcount',
  dob: 'born', birth: 'born', birthdate: 'born',
  note: 'notes',
  club: 'clubchapter', chapter: 'clubchapter',
  task: 'chore',
  frequency: 'howoften', every: 'howoften',
  season: 'seasons',
  assign: 'who', assignedto: 'who',
  category: 'group',
  mother: 'dam',
  father: 'sire',
};

const SEX_GROUPS: Readonly<Record<'F' | 'M' | 'W' | 'U', readonly string[]>> = {
  F: ['f', 'female', 'doe', 'hen', 'ewe', 'sow', 'gilt', 'cow', 'heifer', 'mare', 'jenny', 'queen', 'nanny', 'dam', 'jill', 'pullet'],
  M: ['m', 'male', 'buck', 'rooster', 'cock', 'cockerel', 'ram', 'boar', 'bull', 'stallion', 'billy', 'sire', 'drake', 'gander', 'tom', 'jack'],
  W: ['w', 'wether', 'steer', 'barrow', 'gelding', 'castrated', 'capon'],
  U: ['u', 'unknown', '?'],
};

/** A trimmed lower-case sex word to the sex it records. */
export const SEX_WORDS: ReadonlyMap<string, 'F' | 'M' | 'W' | 'U'> = new Map(
  (Object.entries(SEX_GROUPS) as ['F' | 'M' | 'W' | 'U', readonly string[]][]).flatMap(([sex, words]) =>
    words.map((word) => [word, sex] as const)),
);

/** Common words for a species, read after the registry's own names. */
export const SPECIES_ALIASES: Readonly<Record<string, string>> = {
  cow: 'cattle', beef: 'cattle', dairy: 'cattle', pig: 'swine', hog: 'swine', bee: 'bee', hive: 'bee',
  honeybee: 'bee', alpaca: 'camelid', llama: 'camelid', horse: 'equine', pony: 'equine', donkey: 'equine',
  chicken: 'poultry', hen: 'poultry', buffalo: 'bison', elk: 'deer', 'guinea pig': 'guinea_pig',
};

/** Colours handed to imported people in turn. */
export const PERSON_COLOURS: readonly string[] = ['#A03320', '#D99A3E', '#6E8B5B', '#4F6D8F', '#8C5A9E', '#B5651D'];

const YES_WORDS: ReadonlySet<string> = new Set(['y', 'yes', 'true', 'x', '1', '\u2713']);

export function isYesWord(cell: string): boolean {
  return YES_WORDS.has(String(cell ?? '').trim().toLowerCase());
}
