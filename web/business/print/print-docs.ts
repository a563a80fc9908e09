// What the Print page prints: the documents of the chosen layout, its file name and its scope.
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { animalRecord } from './animal-record';
import { herdSummary } from './herd-summary';
import type { PrintDoc } from './print-doc';
import type { PrintOptions } from './print-options';
import { printedAnimals } from './printed-animals';
import { fileBase } from '../../documents';
import { speciesText } from './shown-values';
import { treatmentLog } from './treatment-log';

/** "Goats · North barn", "All animals". */
export function scopeText(options: Pick<PrintOptions, 'species' | 'loc'>): string {
  return (options.species ? speciesText(options.species) : 'All animals') + (options.loc ? ` · ${options.loc}` : '');
}

export interface PrintJob {
  docs: PrintDoc[];
  /** The file name without ".pdf". */
  base: string;
  landscape: boolean;
  /** False when no animal is chosen (the page says so instead). */
  any: boolean;
}

/** The documents of one animal's record, or of the chosen layout over the chosen animals. */
export function printJob(state: AppState, options: PrintOptions, today: string, one: Unit | null): PrintJob {
  if (one) {
    return { docs: [animalRecord(state, one, today, options.secs)], base: fileBase(`Record ${one.name || one.tag}`, true), landscape: false, any: true };
  }
  const units = printedAnimals(state, options);
  const scope = scopeText(options);
  const any = units.length > 0;
  switch (options.layout) {
    case 'full':
      return { docs: units.map((u) => animalRecord(state, u, today, options.secs)), base: fileBase(`${scope} records`, true), landscape: false, any };
    case 'log':
      return {
        docs: [treatmentLog(state, units, options.from, options.to, `Treatment log - ${scope}`)],
        base: fileBase(`Treatment log ${scope}`, true), landscape: true, any,
      };
    default:
      return { docs: [herdSummary(state, units, today, `${scope} - summary`)], base: fileBase(`${scope} list`, true), landscape: true, any };
  }
}
