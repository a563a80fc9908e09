// What the person editor writes: a new person's start, and the typed youth fields read as stored.
import type { AppState } from '../core/state/app-state';

export const PERSON_COLOURS = ['#e0a43a', '#7fb8ff', '#f29bc0', '#9bc53d', '#c79bff'] as const;

/** A new person's colour: by the number of people the farm has (active or not), in turn. */
export function newPersonColour(state: AppState): string {
  return PERSON_COLOURS[state.people.size % PERSON_COLOURS.length]!;
}

/** The whole number at the start of the text ("10th" gives 10), or null. */
export function leadingNumber(text: string): number | null {
  const m = /^\s*(\d+)/.exec(text);
  return m ? Number(m[1]) : null;
}

/** A first year in the programme: a leading whole number other than 0, or null. */
export function startYearOf(text: string): number | null {
  const n = leadingNumber(text);
  return n ? n : null;
}

export interface TypedPerson {
  pid: string;
  name: string;
  role: 'parent' | 'youth';
  color: string;
  program: string;
  club: string;
  birth: string;
  grade: string;
  county: string;
  state: string;
  startYear: string;
  yqca: string;
  active: boolean;
}

/** The `person.set` data of the typed fields, every field every time. */
export function personData(t: TypedPerson): Record<string, unknown> {
  return {
    pid: t.pid, name: t.name.trim(), role: t.role, color: t.color, program: t.program, club: t.club.trim(), birth: t.birth || null,
    grade: t.grade.trim() === '' ? null : leadingNumber(t.grade), county: t.county.trim(), state: t.state.trim().toUpperCase(),
    startYear: startYearOf(t.startYear), yqca: t.yqca || null, active: t.active,
  };
}
