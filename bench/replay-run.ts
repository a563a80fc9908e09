// Times reading the record log alone against reading plus a full rebuild.
import { parseLogText } from '../web/core/log/event';
import { rebuildState } from '../web/core/log/rebuild-state';
import { generateLog } from './replay-workload';

export interface ReplayFigure {
  events: number;
  parseMs: number;
  totalMs: number;
  parsePerSec: number;
  totalPerSec: number;
  ratio: number;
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

export function measureReplay(sizes: readonly number[] = [100_000, 200_000, 400_000]): ReplayFigure[] {
  return sizes.map((size) => {
    const text = generateLog(size);
    let sink = 0;
    const parseMs = best(() => { sink += parseLogText(text).events.length; });
    const totalMs = best(() => { sink += rebuildState(parseLogText(text).events).log.length; });
    if (sink === 0) throw new Error('empty log');
    return {
      events: size, parseMs, totalMs,
      parsePerSec: Math.round(size / (parseMs / 1000)), totalPerSec: Math.round(size / (totalMs / 1000)), ratio: totalMs / parseMs,
    };
  });
}

export function formatFigures(where: string, figures: readonly ReplayFigure[]): string {
  const rows = figures.map((f, i) => {
    const prev = figures[i - 1];
    const growth = prev ? `  x${(f.totalMs / prev.totalMs).toFixed(2)} time for x${(f.events / prev.events).toFixed(0)} events` : '';
    return `${String(f.events).padStart(7)} events: parse ${f.parsePerSec.toLocaleString('en-US')} ev/s (${f.parseMs.toFixed(0)} ms), ` +
      `parse+rebuild ${f.totalPerSec.toLocaleString('en-US')} ev/s (${f.totalMs.toFixed(0)} ms), ratio ${f.ratio.toFixed(2)}${growth}`;
  });
  return [`replay benchmark (${where})`, ...rows].join('\n');
}
