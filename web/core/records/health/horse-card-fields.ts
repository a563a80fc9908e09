/** The text fields of a horse's emergency card, in their order. */
export const HORSE_CARD_FIELDS: readonly string[] = [
  'vet', 'vetPhone', 'vet2', 'vet2Phone', 'farrier', 'farrierPhone', 'owner', 'ownerPhone', 'alt', 'altPhone',
  'insurer', 'policy', 'insurerPhone', 'chip', 'allergies', 'meds', 'notes',
];

/** The picture fields of the emergency card. */
export const HORSE_CARD_PHOTOS: readonly string[] = ['consentPhoto', 'financePhoto'];
