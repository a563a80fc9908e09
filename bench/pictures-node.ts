// The pictures on farms of 2,500 to 20,000 pictures, each size a doubling: the Farm pictures page's
// markup (everything, and filtered by one animal) over that many farm pictures, and the daily
// clean-up's plan over a farm of that many pictures with small keep limits. Both should grow linearly.
import { best, steps } from './timing';
import type { LogEvent } from '../web/core/log/event';
import { rebuildState } from '../web/core/log/rebuild-state';
import { cleanupPlan, pictureCounts } from '../web/documents/pictures/cleanup-plan';
import { picturesMarkup } from '../web/documents/pictures/pictures-page';
import { pictureFarm } from '../tests/support/picture-farm';

const TODAY = '2026-12-10';
const SIZES = [2_500, 5_000, 10_000, 20_000];
const DAY_MS = 86_400_000;

/** `n` farm pictures over two years, each naming one or two of 40 animals, one of 6 people and up to 2 of 30 tags. */
function farmPictures(n: number): LogEvent[] {
  const at = (i: number) => new Date(Date.parse(`${TODAY}T12:00:00.000Z`) - Math.floor(((n - i) * 730 * DAY_MS) / n)).toISOString();
  const events: LogEvent[] = [];
  for (let p = 0; p < 6; p++) events.push({ id: `a${p}`, at: at(0), dev: 'pc', kind: 'person.set', data: { pid: `k${p}`, name: `Kid ${p}`, role: p ? 'youth' : 'parent', active: true } });
  for (let u = 0; u < 40; u++) events.push({ id: `b${u}`, at: at(0), dev: 'pc', kind: 'unit.add', data: { uid: `g${u}`, species: 'goat', sex: 'F', name: `Goat ${u}` } });
  for (let i = 0; i < n; i++) {
    const uids = i % 3 === 0 ? [`g${i % 40}`, `g${(i + 7) % 40}`] : [`g${i % 40}`];
    const tags = i % 2 === 0 ? [`tag${i % 30}`, `tag${(i + 11) % 30}`] : [];
    events.push({
      id: `c${String(i).padStart(7, '0')}`, at: at(i), dev: 'kidph', kind: 'pic.add',
      data: { id: `pic${i}`, photo: `pfarm${i}-x`, date: at(i).slice(0, 10), by: `k${i % 6}`, uids, pids: [`k${i % 6}`], tags, note: i % 4 ? '' : 'At the fair' },
    });
  }
  return events;
}

const rows = SIZES.map((n) => {
  const page = rebuildState(farmPictures(n));
  const everything = best(() => void picturesMarkup(page, '', false, true, 'pc'), 5);
  const oneAnimal = best(() => void picturesMarkup(page, 'a:g3', false, true, 'pc'), 5);
  const goats = Math.round(n / 100);
  const farm = pictureFarm(TODAY, goats, n - goats * 49 - 50);
  const state = rebuildState(farm.events);
  const plan = best(() => void cleanupPlan(state, TODAY), 5);
  const counts = best(() => void pictureCounts(state), 5);
  return { n, pictures: farm.pictures.length, everything, oneAnimal, plan, counts };
});

const lines = [`pictures (node ${process.version})`];
lines.push(`farm pictures on the page: ${SIZES.join(' -> ')}; pictures on the clean-up farm: ${rows.map((r) => r.pictures).join(' -> ')}`);
lines.push(steps('Farm pictures page, everything', rows.map((r) => r.everything)));
lines.push(steps('Farm pictures page, one animal', rows.map((r) => r.oneAnimal)));
lines.push(steps('clean-up plan', rows.map((r) => r.plan)));
lines.push(steps('picture counts (Photos card)', rows.map((r) => r.counts), 'ms', 2));
console.log(lines.join('\n'));
