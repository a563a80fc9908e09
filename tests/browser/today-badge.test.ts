import { expect, test } from 'vitest';
import { useDist } from './support/dist';

// The Today badge of the built program, with the real host's commands behind it: it counts the
// farm's care reminders that are late or due today.
const dist = useDist({ host: true });

const DAY = 86_400_000;
/** The local date a number of days from now. */
function daysFromNow(n: number): string {
  const t = new Date(Date.now() + n * DAY);
  return `${t.getFullYear()}-${String(t.getMonth() + 1).padStart(2, '0')}-${String(t.getDate()).padStart(2, '0')}`;
}

let n = 0;
const line = (kind: string, data: Record<string, unknown>) =>
  JSON.stringify({ id: `e${++n}`, at: '2025-01-05T12:00:00.000Z', dev: 'pc9', kind, data });
const goat = (uid: string) => line('unit.add', { uid, kind: 'animal', species: 'goat', sex: 'F', status: 'active', name: uid });
const trim = (uid: string, daysAgo: number) => line('dated', { uid, date: daysFromNow(-daysAgo), type: 'trim', d: {} });

test('the badge shows the late and due reminders of a fixture farm', async () => {
  dist.plantRecords([
    line('terms.ok', { v: 1, by: 'Mum' }),
    // Hoof trims every 56 days, late 28 days after: late, due, due, soon, later, long late (off the list), undated.
    goat('late'), trim('late', 90),
    goat('due'), trim('due', 60),
    goat('today'), trim('today', 56),
    goat('soon'), trim('soon', 52),
    goat('later'), trim('later', 10),
    goat('gone'), trim('gone', 120),
    goat('new'),
    // A done mark takes its reminder off.
    goat('marked'), trim('marked', 60), line('task.done', { key: `gt_hoof|marked|${daysFromNow(-60)}`, date: daysFromNow(0) }),
  ]);
  const page = await dist.open('#/today');
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  expect(await page.locator('nav.wide a[href="#/today"] .badge').textContent()).toBe('3');
  await page.screenshot({ path: '/tmp/care-today-badge.png' });
});
