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
  /** Every document, each made on first use: a printout or a file never stops where the screen does. */
  readonly docs: PrintDoc[];
  /** How many documents there are. */
  count: number;
  /** Document i, made once. */
  docAt: (i: number) => PrintDoc;
  /** The file name without ".pdf". */
  base: string;
  landscape: boolean;
  /** False when no animal is chosen (the page says so instead). */
  any: boolean;
}

/** A job whose documents are made only when asked for (the screen shows the first few of many). */
function lazyJob(count: number, make: (i: number) => PrintDoc, base: string, landscape: boolean, any: boolean): PrintJob {
  const made: PrintDoc[] = [];
  const docAt = (i: number): PrintDoc => (made[i] ??= make(i));
  return {
    get docs() {
      return Array.from({ length: count }, (_, i) => docAt(i));
    },
    count, docAt, base, landscape, any,
  };
}

/** The documents of one animal's record, or of the chosen layout over the chosen animals. */
export function printJob(state: AppState, options: PrintOptions, today: string, one: Unit | null): PrintJob {
  if (one) {
    return lazyJob(1, () => animalRecord(state, one, today, options.secs), fileBase(`Record ${one.name || one.tag}`, true), false, true);
  }
  const units = printedAnimals(state, options);
  const scope = scopeText(options);
  const any = units.length > 0;
  switch (options.layout) {
    case 'full':
      return lazyJob(units.length, (i) => animalRecord(state, units[i]!, today, options.secs), fileBase(`${scope} records`, true), false, any);
    case 'log':
      return lazyJob(1, () => treatmentLog(state, units, options.from, options.to, `Treatment log - ${scope}`), fileBase(`Treatment log ${scope}`, true), true, any);
    default:
      return lazyJob(1, () => herdSummary(state, units, today, `${scope} - summary`), fileBase(`${scope} list`, true), true, any);
  }
}
