// The fixed figures of the feed tracker.

/** The scoop grid's last number and the top of a usual count. */
export const MAX_SCOOPS = 50;
/** Distinct reported days an average needs. */
export const MIN_LOGGED_DAYS = 5;
/** Averaging windows tried in turn, in days. */
export const USE_WINDOWS = [14, 28, 56] as const;
/** How far bags and the farm's own measure may disagree and still agree. */
export const SCOOP_BAND = 0.1;
/** Floating point slack on the band's edge. */
export const BAND_SLACK = 1e-9;
/** Bag spans a scoop check and a bag summary look at. */
export const LAST_SPANS = 3;
/** Counted feedings of a chore that give its usual count. */
export const LAST_COUNTS = 14;
export const DEFAULT_SCOOPS = 5;
/** Days of feedings that give the use a day without a ration. */
export const RECENT_DAYS = 14;
/** Days of purchases that give the cost. */
export const COST_DAYS = 365;
/** Words in a feed's name or own measure that say it comes in bales rather than bags. */
export const BALE_WORDS = /\b(bales?|hay|haylage|straw|baleage)\b/i;
