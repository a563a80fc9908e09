// The chore schedule's fixed words and times.

export const SEASONS = ['spring', 'summer', 'fall', 'winter'] as const;
export type Season = (typeof SEASONS)[number];

export type SlotName = 'am' | 'mid' | 'pm';
export type ChoreSlot = SlotName | 'any';

export const DEFAULT_CHORE_TIMES: Readonly<Record<SlotName, string>> = { am: '07:00', mid: '13:00', pm: '18:00' };

export const SLOT_NAMES: Readonly<Record<SlotName, string>> = { am: 'Morning', mid: 'Afternoon', pm: 'Evening' };
