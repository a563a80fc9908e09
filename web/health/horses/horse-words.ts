// The fixed words and lists of horse care, boarding, papers and the emergency card.

export const RIDE_KINDS: readonly string[] = ['Ride', 'Lesson', 'Trail', 'Lunge', 'Hand walk', 'Ponying', 'Show', 'Turnout'];

export const HEAT_SIGNS: readonly string[] = [
  'Winking', 'Squatting / Peeing', 'Tail raised', 'Interested in the gelding / stallion', 'Teased positive', 'Ultrasound - follicle',
];

export const HORSE_DATE_HELP = 'Type the date like 11/02/2026.';

/** Shown in the blanketing form while a horse has no bands of its own. */
export const BLANKET_PLACEHOLDERS: Readonly<Record<'metric' | 'imperial', readonly { below: number; blanket: string }[]>> = {
  metric: [{ below: 15, blanket: 'Sheet' }, { below: 5, blanket: 'Medium' }, { below: -5, blanket: 'Heavy' }],
  imperial: [{ below: 60, blanket: 'Sheet' }, { below: 45, blanket: 'Medium' }, { below: 30, blanket: 'Heavy' }],
};

/** The order of the paper kinds in the paper form. */
export const PAPER_KIND_ORDER: readonly string[] = ['coggins', 'health_cert', 'registration', 'brand', 'passport', 'insurance', 'other'];

export const FARRIER_WORK: readonly string[] = [
  'Trim', 'Front shoes', 'Full set', 'Reset', 'Corrective / Therapeutic', 'Pulled shoes', 'Lost shoe tacked on',
];

/** Days between farrier visits for a horse without a cycle of its own. */
export const USUAL_FARRIER_DAYS = 49;

/** The contact fields of the emergency card, in form order. */
export const CARD_CONTACTS: readonly { key: string; label: string; phone?: true }[] = [
  { key: 'vet', label: 'Vet' },
  { key: 'vetPhone', label: "Vet's phone", phone: true },
  { key: 'vet2', label: 'Back-up vet / Clinic' },
  { key: 'vet2Phone', label: 'Their phone', phone: true },
  { key: 'farrier', label: 'Farrier' },
  { key: 'farrierPhone', label: "Farrier's phone", phone: true },
  { key: 'owner', label: 'Owner' },
  { key: 'ownerPhone', label: "Owner's phone", phone: true },
  { key: 'alt', label: 'Second contact' },
  { key: 'altPhone', label: 'Their phone', phone: true },
  { key: 'insurer', label: 'Insurance company' },
  { key: 'policy', label: 'Policy #' },
  { key: 'insurerPhone', label: 'Insurance phone (Call before surgery)', phone: true },
  { key: 'chip', label: 'Microchip #' },
];

/** Words of a horse dewormer, looked for in "<product> <active> <reason>" of a treatment. */
export const HORSE_DEWORM_WORDS =
  /worm|ivermect|moxidect|fenbend|pyrant|praziq|oxibend|strongid|quest|panacur|safe-guard|safeguard|zimecterin|equimax|eqvalan/i;

export const FEED_SLOTS: readonly { slot: 'am' | 'mid' | 'pm'; word: string }[] = [
  { slot: 'am', word: 'Morning' }, { slot: 'mid', word: 'Midday' }, { slot: 'pm', word: 'Evening' },
];

/** The library key of the feeding chores made from a horse's chart. */
export const HORSE_FEED_LIB = 'horse-feed';
