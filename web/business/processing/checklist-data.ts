// The starter processing-day checklists, shown until the farm saves its own.
export type ChecklistKey = 'poultry' | 'rabbit' | 'processor';

export interface ChecklistSection {
  title: string;
  items: string[];
}

export const CHECKLIST_NAMES: readonly { key: ChecklistKey; name: string }[] = [
  { key: 'poultry', name: 'Poultry (on the farm)' },
  { key: 'rabbit', name: 'Rabbits (on the farm)' },
  { key: 'processor', name: 'To a processor' },
];

export const DROPOFF_ITEM = 'Drop-off date and time in Barnlow';

export const PROCESSING_CHECKLISTS: Readonly<Record<ChecklistKey, readonly ChecklistSection[]>> = {
  poultry: [
    { title: 'The day before', items: [
      'Pull the feeders 8-24 hours ahead, water stays on', 'Confirm freezer space (fresh birds fill no more than half a freezer)',
      'Line up helpers', 'Propane: one full tank plus a spare', 'Lighter', 'Sharpen the knives', 'Sharpener on hand',
      'Ice or ice packs, coolers and chill tanks', 'Bagging setup (a few extra), zip ties, labels and a marker', 'Working scale',
      'Working thermometer', 'Clean the crates', 'Clean and sanitize any borrowed crates',
    ] },
    { title: 'Setup', items: [
      'Catch at first light (10 birds to a crate)', 'Start the scalder 1-2 hours ahead', 'Scalder temp 140-145°F', 'Wet down the surfaces',
      'Fill the soak and ice-water chill tanks', 'Plucker: power cord and a hose', 'Bins for feathers and offal', 'Tie up the dogs', 'Start the timer',
    ] },
    { title: 'The line', items: ['Kill cones', 'Scald', 'Pluck', 'Heads and feet', 'Gut', 'Lungs', 'Quality check', 'Chill'] },
    { title: 'Bag and freeze', items: ['Chilled', 'Bagged and tied', 'Weighed', 'Labeled', 'Counted (matches the number processed)', 'In the freezer'] },
    { title: 'Cleanup', items: ['Hose everything down', 'Offal and feathers to the compost, pigs or chickens', 'Stop the timer, helpers and weights in'] },
  ],
  rabbit: [
    { title: 'The day before', items: [
      'Pull feed, water stays on', 'Sharpen the knives', 'Hanging spot or gambrel, and a hose', 'Buckets for blood and offal',
      'Chill buckets or tank', 'Freezer bags', 'Labels', 'Make freezer room',
    ] },
    { title: 'Bag and freeze', items: ['Chilled', 'Bagged', 'Labeled', 'Counted', 'In the freezer'] },
    { title: 'Cleanup', items: [
      'Blood and offal cleaned up straight away', 'Offal to the chickens or pigs', 'Skins salted for tanning, or composted',
      'Stop the timer, helpers and weights in',
    ] },
  ],
  processor: [
    { title: 'Weeks ahead', items: [
      'Date booked', 'Fees asked and the quote saved', "Meat withdrawals clear (Barnlow's holds)", 'Cut sheet filled in',
      'Freezer space (about 35-40 lb of meat per cubic foot)',
    ] },
    { title: 'A week ahead', items: ['Date and head count confirmed', 'Trailer, or crates for poultry; anything borrowed sanitized', DROPOFF_ITEM] },
    { title: 'The day', items: ['Feed pulled as the processor asks', 'Clean, dry animals', 'Loaded calmly', "Live weight on the animal's record", 'Dropped off'] },
    { title: 'Pickup', items: ['Coolers and ice for the drive home', 'Hanging weight, take-home weight and the bill logged'] },
  ],
};

/** Species of single-animal processing. */
export const PROCESS_SPECIES: readonly string[] = ['swine', 'cattle', 'sheep', 'goat', 'poultry', 'rabbit', 'bison', 'deer'];
