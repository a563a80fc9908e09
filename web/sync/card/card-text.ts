// Small texts of the sync card: the farm id as shown, times, the arrivals' "Took" column.
const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];

/** The farm id as people compare it: "ABCD-EF01". */
export function shownFarmId(farm: string): string {
  return `${farm.slice(0, 4)}-${farm.slice(4, 8)}`.toUpperCase();
}

export function onPhoneAgent(agent: string = typeof navigator === 'undefined' ? '' : navigator.userAgent): boolean {
  return /Android|iPhone|iPad/.test(agent);
}

function hour12(d: Date): string {
  const h = d.getHours();
  return `${((h + 11) % 12) + 1}:${String(d.getMinutes()).padStart(2, '0')}`;
}

/** "Dec 14, 9:05 AM" in local time, or "not yet". */
export function shortTime(time: unknown): string {
  const at = typeof time === 'number' ? time : typeof time === 'string' ? Date.parse(time) : NaN;
  if (!Number.isFinite(at)) return 'not yet';
  const d = new Date(at);
  return `${MONTHS[d.getMonth()]} ${d.getDate()}, ${hour12(d)} ${d.getHours() < 12 ? 'AM' : 'PM'}`;
}

/** Local time with seconds, for the arrivals: "Dec 14, 9:05:07 AM". */
export function timeWithSeconds(time: string): string {
  const at = Date.parse(time);
  if (!Number.isFinite(at)) return '-';
  const d = new Date(at);
  const s = String(d.getSeconds()).padStart(2, '0');
  return `${MONTHS[d.getMonth()]} ${d.getDate()}, ${hour12(d)}:${s} ${d.getHours() < 12 ? 'AM' : 'PM'}`;
}

/** How long an arrival took: "0 s (clocks differ)" when negative, "<m> min <s> s" from 2 minutes on. */
export function tookText(made: string, got: string): string {
  const a = Date.parse(made);
  const b = Date.parse(got);
  if (!Number.isFinite(a) || !Number.isFinite(b)) return '-';
  const seconds = Math.floor((b - a) / 1000);
  if (seconds < 0) return '0 s (clocks differ)';
  if (seconds >= 120) return `${Math.floor(seconds / 60)} min ${seconds % 60} s`;
  return `${seconds} s`;
}

/** "record" or "records", and the like. */
export function plural(n: number, one: string, many: string): string {
  return n === 1 ? one : many;
}
