// The configuration a phone shell's background check reads: where to pull from, who this device is
// for, what to ring and when to keep quiet. "{}" means no background checks.
import { isParentDevice } from '../../core/authority/device-authority';
import type { AppState } from '../../core/state/app-state';
import type { DevicePrefs } from '../../core/store/device-prefs';
import { PROBLEM_KINDS } from '../../places';
import { quietBounds } from './quiet-hours';

/** The relay's part of this device's sync settings. */
export interface RelayPlace {
  url: string;
  farm: string;
  key: string;
  lastSeq?: unknown;
}

export interface BackgroundConfig {
  url: string;
  farm: string;
  key: string;
  dev: string;
  person: string;
  youth: boolean;
  parent: boolean;
  doneAlerts: string;
  qf: string;
  qt: string;
  lastSeq: number;
  names: { c: Record<string, string>; p: Record<string, { n: string; r: string }>; k: Record<string, string> };
  timers: { on: boolean; rep: number; sound: string; off: string[] };
}

/** The configuration, or null when sync is off or the background check is switched off. */
export function backgroundConfigOf(state: AppState, prefs: DevicePrefs, sync: RelayPlace | null, dev: string): BackgroundConfig | null {
  if (!sync || prefs.bgPush === 'off') return null;
  const chores: Record<string, string> = {};
  const timerOff: string[] = [];
  for (const chore of state.chores.values()) {
    if (chore.gone) continue;
    chores[chore.cid] = chore.title;
    if (chore.timerOff) timerOff.push(chore.cid);
  }
  const people: Record<string, { n: string; r: string }> = {};
  for (const p of state.people.values()) people[p.pid] = { n: p.name, r: p.role };
  const kinds: Record<string, string> = {};
  for (const k of PROBLEM_KINDS) kinds[k.key] = k.label;
  const quiet = quietBounds(prefs);
  const youth = prefs.youth === true;
  return {
    url: sync.url,
    farm: sync.farm,
    key: sync.key,
    dev,
    person: prefs.person || state.devices.get(dev)?.pid || '',
    youth,
    parent: isParentDevice(state, dev) && !youth,
    doneAlerts: prefs.doneAlerts === 'off' ? 'off' : 'on',
    qf: quiet.from,
    qt: quiet.to,
    lastSeq: typeof sync.lastSeq === 'number' && Number.isFinite(sync.lastSeq) ? sync.lastSeq : 0,
    names: { c: chores, p: people, k: kinds },
    timers: {
      on: prefs.timerAlarm !== 'off',
      rep: typeof prefs.timerRepeat === 'number' ? prefs.timerRepeat : 5,
      sound: typeof prefs.timerSound === 'string' && prefs.timerSound ? prefs.timerSound : 'alarm',
      off: timerOff,
    },
  };
}

/** The JSON text handed to the shell. */
export function backgroundConfigText(config: BackgroundConfig | null): string {
  return config ? JSON.stringify(config) : '{}';
}
