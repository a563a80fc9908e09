// Egg, milk and feed counts of chores, and the completion record.
export { EGG_WORDS, MILK_WORDS, MILK_NOT, FEED_WORDS, CHECK_WORDS, countsEggs, countsMilk } from './words';
export { MILK_UNITS, milkToLb, milkFromLb, lastMilkUnit, milkText } from './milk';
export { eggsOnDay, milkOnDay, NOT_EGG_OR_MILK_KINDS, type EggDay, type MilkDay } from './day-totals';
export { guessAmPm } from './am-pm';
export { choreFeed, type ChoreFeed } from './chore-feed';
export { choreDoneEvent, PHOTO_NEEDED } from './done-event';
