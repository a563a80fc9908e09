// What the phone shell says about its alarms, as the pages read it.

export interface AlarmStatus {
  notif?: boolean;
  chan?: boolean;
  chanId?: string;
  chanSound?: boolean;
  exact?: boolean;
  restricted?: boolean;
  bucket?: number;
  battery?: boolean;
  dnd?: number;
  dndAlarms?: boolean;
  vol?: number;
  volMax?: number;
  off?: Array<{ name: string; id: string }>;
  fsi?: boolean;
  maker?: string;
  model?: string;
  sdk?: number;
  waiting?: number;
  sound?: string;
}

export interface AlarmLogLine {
  at: number;
  text: string;
}

/** Lines "<ms since 1970>|<text>"; a line without a positive time before its first "|" is left out. */
export function parseAlarmLog(text: string): AlarmLogLine[] {
  const out: AlarmLogLine[] = [];
  for (const line of String(text ?? '').split(/\r?\n/)) {
    const bar = line.indexOf('|');
    if (bar < 1) continue;
    const at = Number(line.slice(0, bar));
    if (!(at > 0)) continue;
    out.push({ at, text: line.slice(bar + 1) });
  }
  return out;
}

/** The parsed status, or null for anything that is not a JSON object. */
export function parseAlarmStatus(text: unknown): AlarmStatus | null {
  if (typeof text !== 'string') return null;
  try {
    const value: unknown = JSON.parse(text);
    return value !== null && typeof value === 'object' && !Array.isArray(value) ? value as AlarmStatus : null;
  } catch {
    return null;
  }
}
