// The words of the import template: its "How to" tab and the drop-down lists of its "Lists" tab.
import { POULTRY_KINDS, PURPOSES } from '../../animals';

export const TEMPLATE_TITLE = 'Barnlow Farm Manager - Import template';

export const HOW_TO_LINES: readonly string[] = [
  'Fill in the Animals, People and Chores tabs. The grey rows are examples: type over them or delete them.',
  'Save the file as .xlsx (or each tab as a CSV file).',
  'In Barnlow go to Settings, Import from a spreadsheet, and pick the file. You see every row first: green rows go in, red rows show what to fix.',
  'People go in first, so that chores can be given to them by name.',
  'Animals: Species is one of the list (Goats, Sheep, Chickens, Ducks, Honey bees…). Type is Animal, Group (a flock, litter or herd) or Hive. Sex is F, M, Wether or Unknown (doe, buck, hen, ram and the like work too). Dates like 03/14/2024. Dam and Sire by name or tag, of a row in this file or an animal already in Barnlow. Weight unit lb, kg, oz or g (blank = the farm\'s unit). Project start and end are the dates of a 4-H / FFA project; Whose project is a name from People.',
  'People: Role is Parent or Youth. Program is 4-H, FFA or Both. Club / Chapter, Birth date, Grade, County and State are for youth.',
  'Chores: How often is Daily, Weekly, Monthly, Every 2 days, Every 3 days or Once. Days: for Weekly the days (Mon, Thu); for Monthly the day of the month (31 = last day). Seasons (Spring, Summer…) or From / To dates like 12/15 and 01/15. Who: names from People with commas (blank = anyone). Photo: No, Optional or Required.',
];

function capitalised(word: string): string {
  return word.charAt(0).toUpperCase() + word.slice(1);
}

export interface TemplateList {
  /** The list's values, one a row under its heading. */
  values: readonly string[];
  /** Other words than the list's are accepted. */
  open: boolean;
}

export const TEMPLATE_LISTS = {
  species: {
    values: [
      'Rabbits', 'Goats', 'Sheep', 'Cattle', 'Pigs', 'Chickens', 'Alpacas & llamas', 'Honey bees', 'Horses & donkeys',
      'Dogs (guardian)', 'Cats (barn)', 'Guinea pigs', 'Pigeons', 'Deer & elk', 'Bison',
      ...POULTRY_KINDS.filter((kind) => kind.code !== 'chicken').map((kind) => kind.label),
    ],
    open: true,
  },
  types: { values: ['Animal', 'Group', 'Hive'], open: false },
  sexes: { values: ['F', 'M', 'Wether', 'Unknown'], open: true },
  yesNo: { values: ['Yes', 'No'], open: false },
  purposes: { values: PURPOSES.map(capitalised), open: false },
  units: { values: ['lb', 'kg', 'oz', 'g'], open: false },
  roles: { values: ['Parent', 'Youth'], open: false },
  programs: { values: ['4-H', 'FFA', 'Both'], open: false },
  howOften: { values: ['Daily', 'Weekly', 'Monthly', 'Every 2 days', 'Every 3 days', 'Once'], open: true },
  seasons: {
    values: ['Spring', 'Summer', 'Fall', 'Winter', 'Spring, Summer', 'Summer, Fall', 'Fall, Winter', 'Winter, Spring'],
    open: true,
  },
  photo: { values: ['No', 'Optional', 'Required'], open: false },
  groups: { values: ['Goats', 'Chickens', 'Swine', 'Cattle', 'Rabbits', 'Bees', 'Alpacas', 'Firewood', 'My chores'], open: false },
} as const satisfies Record<string, TemplateList>;

export type ListName = keyof typeof TEMPLATE_LISTS;

/** The drop-down of each column that has one, by sheet. */
export const TEMPLATE_DROPDOWNS: Readonly<Record<'animals' | 'people' | 'chores', Readonly<Record<string, ListName>>>> = {
  animals: {
    Species: 'species', Type: 'types', Sex: 'sexes', 'Born date is a guess': 'yesNo', Purpose: 'purposes',
    'Weight unit': 'units',
  },
  people: { Role: 'roles', Program: 'programs' },
  chores: { Group: 'groups', 'How often': 'howOften', Seasons: 'seasons', Photo: 'photo' },
};

/** The columns that hold dates, by sheet. */
export const TEMPLATE_DATE_COLUMNS: Readonly<Record<'animals' | 'people' | 'chores', readonly string[]>> = {
  animals: ['Born', 'Bought / Came to the farm', 'Weight date', 'Project start', 'Project end'],
  people: ['Birth date'],
  chores: [],
};
