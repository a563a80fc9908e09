import type { EventData } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, copyData, isGiven, textOrNull } from '../../state/event-data';
import type { Person } from '../../state/types/people';
import { recordMaker } from '../../log/new-record';

function defaultPerson(pid: string): Person {
  return {
    pid, name: '', role: 'parent', color: '#9bc53d', active: true, program: '', club: '', birth: null, grade: null,
    county: '', state: '', startYear: null, yqca: null,
  };
}

const TEXT_FIELDS = ['name', 'color', 'program', 'club', 'county', 'state'] as const;
const OPEN_FIELDS = ['grade', 'startYear', 'yqca'] as const;

function setPerson(state: AppState, data: EventData): void {
  const pid = asText(data.pid);
  if (!pid) return;
  const person: Person = { ...(state.people.get(pid) ?? defaultPerson(pid)) };
  for (const field of TEXT_FIELDS) if (isGiven(data, field)) person[field] = asText(data[field]);
  for (const field of OPEN_FIELDS) if (isGiven(data, field)) person[field] = copyData(data[field]);
  if (isGiven(data, 'active')) person.active = Boolean(data.active);
  if (isGiven(data, 'birth')) person.birth = textOrNull(data.birth);
  if (data.role === 'youth' || data.role === 'parent') person.role = data.role;
  state.people.set(pid, person);
}

/** A person added or changed: the fields given replace the stored ones. */
export const personSet = recordMaker<{ pid: string } & EventData>('person.set');

export const personKinds = {
  'person.set': setPerson,
};
