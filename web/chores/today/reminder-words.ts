// How a reminder row names its animals and says when it is due.
import { relativeDay, shortDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { defaultUnitName } from '../../core/queries/units';
import { speciesPack } from '../../animals';
import type { CareTask, TaskState } from '../../health';

/** One animal of a row: its page and what it is called (name, else tag, else the unit word). */
export interface RowAnimal {
  uid: string;
  name: string;
}

export interface RowWhat {
  /** "<n> <word>: " before the links when the row holds several animals; "" for one. */
  lead: string;
  animals: RowAnimal[];
}

function callName(unit: Unit | undefined, uid: string): string {
  if (!unit) return uid;
  return unit.name || unit.tag || defaultUnitName(unit);
}

/** A word in the plural; species whose group word is already plural ("kids", "calves") keep it. */
const plural = (word: string): string => (word.endsWith('s') ? word : `${word}s`);

/** The plural word for several animals: their group word, "hives", the female word, else "animals". */
function pluralWord(units: readonly (Unit | undefined)[], species: string): string {
  const words = speciesPack(species)?.words;
  if (units.every((u) => u?.kind === 'colony')) return 'hives';
  if (words?.group && units.every((u) => u?.kind === 'group')) return plural(words.group);
  if (words?.female && units.every((u) => u?.kind === 'animal' && u.sex === 'F')) return plural(words.female);
  return 'animals';
}

/** The animals of a row of like reminders, each once, in the row's order. */
export function rowWhat(state: AppState, group: readonly CareTask[]): RowWhat {
  const uids = [...new Set(group.map((task) => task.uid).filter((uid) => uid !== ''))];
  const units = uids.map((uid) => state.units.get(uid));
  const animals = uids.map((uid, i) => ({ uid, name: callName(units[i], uid) }));
  if (animals.length <= 1) return { lead: '', animals };
  return { lead: `${animals.length} ${pluralWord(units, group[0]?.species ?? '')}: `, animals };
}

/** When the reminder is due, as the row says it. */
export function rowWhen(task: CareTask, state: TaskState, today: string): string {
  if (task.due === null) return 'no date yet';
  if (state === 'late') return `late - Was due ${shortDate(task.due, today)}`;
  if (state === 'due') return task.due === today ? 'today' : `since ${shortDate(task.due, today)}`;
  return `${shortDate(task.due, today)} (${relativeDay(task.due, today)})`;
}
