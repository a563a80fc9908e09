// The shape of the built-in chore texts: categories, each with its texts per frequency.

/** The library's frequencies, in the order the dialog shows them. */
export const TEMPLATE_FREQS = ['daily', 'weekly', 'monthly', 'spring', 'summer', 'fall', 'winter'] as const;
export type TemplateFreq = (typeof TEMPLATE_FREQS)[number];

export const FREQ_WORDS: Readonly<Record<TemplateFreq, string>> = {
  daily: 'Daily', weekly: 'Weekly', monthly: 'Monthly', spring: 'Spring', summer: 'Summer', fall: 'Fall', winter: 'Winter',
};

export interface ChoreTemplateCategory {
  id: string;
  name: string;
  /** Shown above the list; empty for none. */
  note: string;
  /** One of the four pet rows. */
  pet: boolean;
  /** The species the category is for; empty for firewood. */
  species: string;
  f: Readonly<Record<TemplateFreq, readonly string[]>>;
}
