// The terms of use and disclaimer that a parent agrees to before first use, and their version.
import { deepFreeze } from '../../animals';

export const TERMS_VERSION = 1;

/** A run of text that starts with its words in bold. */
export interface TermsRun {
  readonly bold: string;
  readonly rest: string;
}

/** One paragraph, then the points of a bulleted list; an empty point draws nothing. */
export const TERMS_TEXT: { readonly intro: TermsRun; readonly points: readonly TermsRun[] } = deepFreeze({
  intro: {
    bold: 'Barnlow is a record-keeping tool.',
    rest: ' It helps you write down what you did and reminds you of dates. It is not veterinary, medical, legal or financial advice.',
  },
  points: [
    {
      bold: 'The label is the law.',
      rest: ' Always read and follow the label on the product you use. Withdrawal times, doses and species in Barnlow are copied from labels or typed in by you; the label on your bottle is what counts.',
    },
    {
      bold: 'Your vet decides extra-label use.',
      rest: " Any use not on the label must be under a veterinarian's direction, with the withdrawal time your vet gives you.",
    },
    {
      bold: 'You are responsible',
      rest: " for the animals in your care and for what you sell, eat or give away - milk, eggs, meat and honey included. Barnlow's reminders can be wrong or late (a wrong date, a phone that is off, a missed entry); don't rely on them alone.",
    },
    { bold: 'Dose math', rest: ' (when you turn it on) is arithmetic on your own numbers, not a recommendation.' },
    {
      bold: "Your farm's records",
      rest: ' are locked (encrypted) on your devices; the sync server only stores locked data. Keep your farm key and backups safe - nobody else can recover them.',
    },
    { bold: '', rest: '' },
  ],
});
