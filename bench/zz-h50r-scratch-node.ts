import { generateLog } from './replay-workload';
import { parseLogText } from '../web/core/log/event';
import { rebuildState } from '../web/core/log/rebuild-state';
import { animalsMarkup } from '../web/animals/list/animals-page';
import { ANIMAL_FILTER, correctFilter } from '../web/animals/list/filter';
const t = (label: string, f: () => unknown): unknown => { const s = performance.now(); const r = f(); console.log(label, (performance.now() - s).toFixed(0), 'ms'); return r; };
const state = rebuildState(parseLogText(generateLog(Number(process.argv[2] ?? 400000))).events);
const today = state.log[state.log.length - 1]!.at.slice(0, 10);
correctFilter(state, ANIMAL_FILTER);
for (let i = 0; i < 3; i++) {
  const html = t('animals markup', () => animalsMarkup(state, ANIMAL_FILTER, today)) as string;
  console.log(' length', html.length, (html.match(/<[a-z]/g) ?? []).length);
}
ANIMAL_FILTER.adg = true;
for (let i = 0; i < 2; i++) {
  const html = t('animals growth', () => animalsMarkup(state, ANIMAL_FILTER, today)) as string;
  console.log(' length', html.length, (html.match(/<[a-z]/g) ?? []).length);
}
