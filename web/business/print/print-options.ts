// What the Print page prints, kept on this device between visits ("to" is always today's).
import { yearOf } from '../../core/dates';
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';
import { PRINT_SECTIONS } from './print-doc';

export const PRINT_OPTIONS_KEY = 'wbq-print';

export type PrintLayout = 'list' | 'full' | 'log';

export interface PrintOptions {
  secs: string[];
  species: string;
  loc: string;
  archived: boolean;
  layout: PrintLayout;
  from: string;
  to: string;
}

export function defaultPrintOptions(today: string): PrintOptions {
  return {
    secs: PRINT_SECTIONS.map((s) => s.id), species: '', loc: '', archived: false, layout: 'list',
    from: `${yearOf(today)}-01-01`, to: today,
  };
}

const isRecord = (v: unknown): v is Record<string, unknown> => typeof v === 'object' && v !== null && !Array.isArray(v);

/** The stored options over the defaults; a value of the wrong type keeps its default. */
export function printOptions(today: string): PrintOptions {
  const out = defaultPrintOptions(today);
  let stored: unknown;
  try {
    stored = JSON.parse(readKeyQuietly(PRINT_OPTIONS_KEY) ?? 'null');
  } catch {
    return out;
  }
  if (!isRecord(stored)) return out;
  if (Array.isArray(stored.secs)) out.secs = stored.secs.filter((s): s is string => typeof s === 'string');
  if (typeof stored.species === 'string') out.species = stored.species;
  if (typeof stored.loc === 'string') out.loc = stored.loc;
  if (typeof stored.archived === 'boolean') out.archived = stored.archived;
  if (stored.layout === 'list' || stored.layout === 'full' || stored.layout === 'log') out.layout = stored.layout;
  if (typeof stored.from === 'string' && stored.from !== '') out.from = stored.from;
  return out;
}

/** Stores the options less "to"; a failing write is ignored. */
export function storePrintOptions(options: PrintOptions): void {
  const { to: _today, ...kept } = options;
  writeKeyQuietly(PRINT_OPTIONS_KEY, JSON.stringify(kept));
}
