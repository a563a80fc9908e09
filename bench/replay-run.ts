// Times reading the record log plus a full rebuild against the least any
// reader must do: JSON.parse of each line, the values kept (a reader has to
// keep what it read; keeping 100k+ values costs far more garbage collection
// than parsing each and dropping it, which is shown beside it). Runs are
// paired (timed one after the other, in turns) and repeated; the figures are
// medians, so a machine busy with other work moves them less.
import { parseLogText } from '../web/core/log/event';
import { rebuildState } from '../web/core/log/rebuild-state';
import { sortEvents } from '../web/core/log/sort-events';
import { generateLog } from './replay-workload';

export interface ReplayFigure {
  events: number;
  /** JSON.parse of every line, the values kept. */
  jsonMs: number;
  /** JSON.parse of every line, each value dropped at once. */
  droppedMs: number;
  /** parseLogText alone. */
  parseMs: number;
  /** parseLogText, then rebuildState. */
  totalMs: number;
  /** The least any replay does after JSON.parse: parseLogText, sortEvents and one read of each event's kind and data. */
  floorMs: number;
  /** Median of the paired ratios total / JSON.parse (kept). */
  ratio: number;
  /** Median of the paired ratios total / JSON.parse (dropped). */
  droppedRatio: number;
  /** Median of the paired ratios floor / JSON.parse (kept). */
  floorRatio: number;
}

const ROUNDS = 3;

export function best(run: () => void): number {
  let least = Number.POSITIVE_INFINITY;
  for (let i = 0; i < ROUNDS; i++) {
    const t = performance.now();
    run();
    least = Math.min(least, performance.now() - t);
  }
  return least;
}

export function median(values: readonly number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid]! : (sorted[mid - 1]! + sorted[mid]!) / 2;
}

interface Timed {
  ms: number;
  sink: number;
}

/** The engine's collector when the runner exposed it. */
const collectGarbage = (globalThis as { gc?: () => void }).gc;

function timed(run: () => number): Timed {
  collectGarbage?.();
  const t = performance.now();
  const sink = run();
  return { ms: performance.now() - t, sink };
}

/** JSON.parse of each line, the values kept or dropped: the baseline. */
function parseLines(text: string, keep: boolean): number {
  const values: unknown[] = [];
  let count = 0;
  let start = 0;
  while (start < text.length) {
    let end = text.indexOf('\n', start);
    if (end < 0) end = text.length;
    if (end > start) {
      const value: unknown = JSON.parse(text.slice(start, end));
      if (keep) values.push(value);
      else if (value !== null) count++;
    }
    start = end + 1;
  }
  return keep ? values.length : count;
}

/**
 * Reading, ordering and looking once at every event: what any replay has to do before it builds a
 * single record, so the part of the ratio no record layout can take away.
 */
function readSortAndTouch(text: string): number {
  const sorted = sortEvents(parseLogText(text).events);
  let touched = 0;
  for (let i = 0; i < sorted.length; i++) {
    const ev = sorted[i]!;
    if (ev.kind !== '' && ev.data.date !== null) touched++;
  }
  return touched;
}

/** Lets the page answer between timed runs (the real program's driver asks how far it got). */
const breathe = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));

export async function measureReplay(sizes: readonly number[] = [100_000, 200_000, 400_000], rounds = 7): Promise<ReplayFigure[]> {
  // One untimed pass first, so the engine's compilers have seen the code before the first size
  // (on a busy machine they lag, and the first size alone would carry that).
  rebuildState(parseLogText(generateLog(20_000)).events);
  const figures: ReplayFigure[] = [];
  for (const size of sizes) {
    const text = generateLog(size);
    const json: number[] = [];
    const dropped: number[] = [];
    const parse: number[] = [];
    const total: number[] = [];
    const floor: number[] = [];
    const ratios: number[] = [];
    const droppedRatios: number[] = [];
    const floorRatios: number[] = [];
    for (let r = 0; r < rounds; r++) {
      await breathe();
      const base = () => timed(() => parseLines(text, true));
      const full = () => timed(() => rebuildState(parseLogText(text).events).log.length);
      let a: Timed;
      let b: Timed;
      if (r % 2 === 0) {
        a = base();
        b = full();
      } else {
        b = full();
        a = base();
      }
      const d = timed(() => parseLines(text, false));
      const p = timed(() => parseLogText(text).events.length);
      const f = timed(() => readSortAndTouch(text));
      if ([a, b, d, p, f].some((t) => t.sink !== size)) throw new Error(`read ${[a, b, d, p, f].map((t) => t.sink).join(', ')} of ${size} events`);
      json.push(a.ms);
      total.push(b.ms);
      dropped.push(d.ms);
      parse.push(p.ms);
      floor.push(f.ms);
      ratios.push(b.ms / a.ms);
      droppedRatios.push(b.ms / d.ms);
      floorRatios.push(f.ms / a.ms);
    }
    figures.push({
      events: size, jsonMs: median(json), droppedMs: median(dropped), parseMs: median(parse), totalMs: median(total),
      floorMs: median(floor), ratio: median(ratios), droppedRatio: median(droppedRatios), floorRatio: median(floorRatios),
    });
  }
  return figures;
}

export function formatFigures(where: string, figures: readonly ReplayFigure[]): string {
  const rows = figures.map((f, i) => {
    const prev = figures[i - 1];
    const growth = prev ? `  x${(f.totalMs / prev.totalMs).toFixed(2)} time for x${(f.events / prev.events).toFixed(0)} events` : '';
    return `${String(f.events).padStart(7)} events: JSON.parse ${f.jsonMs.toFixed(0)} ms (dropped ${f.droppedMs.toFixed(0)} ms), ` +
      `parseLogText ${f.parseMs.toFixed(0)} ms, parse+rebuild ${f.totalMs.toFixed(0)} ms; ` +
      `ratio ${f.ratio.toFixed(2)} (to dropped ${f.droppedRatio.toFixed(2)}); ` +
      `read+sort+one look ${f.floorMs.toFixed(0)} ms, ratio ${f.floorRatio.toFixed(2)}${growth}`;
  });
  return [`replay benchmark (${where}): parse+rebuild against JSON.parse of each line, medians of paired runs`, ...rows].join('\n');
}
