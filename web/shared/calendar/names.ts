// Names of the months and weekdays, as the pages show them.

export const MONTH_NAMES = [
  'January', 'February', 'March', 'April', 'May', 'June',
  'July', 'August', 'September', 'October', 'November', 'December',
] as const;

export const MONTH_ABBR = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'] as const;

/** Sunday first, the order of `Date.getUTCDay`. */
export const WEEKDAY_ABBR = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'] as const;

/** Monday first, the order of a week that starts on Monday. */
export const WEEKDAY_ABBR_FROM_MONDAY = [...WEEKDAY_ABBR.slice(1), WEEKDAY_ABBR[0]] as const;
