// The clean-up on a farm of 2,000 pictures over two years with small keep limits: exactly the
// pictures the limits name are taken off, thinned or deleted, and replay gives the farm that follows.
import { expect, test } from 'vitest';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import type { LogEvent } from '../../../web/core/log/event';
import { cleanupPlan, pictureCounts } from '../../../web/documents/pictures/cleanup-plan';
import { cleanupRecords } from '../../../web/documents/pictures/daily-cleanup';
import { pictureFarm } from '../../support/picture-farm';

const TODAY = '2026-12-10';

test('exactly the pictures the limits name are planned, and a second plan after the run is empty', () => {
  const farm = pictureFarm(TODAY);
  expect(farm.pictures).toHaveLength(2000);
  const state = rebuildState(farm.events);
  const plan = cleanupPlan(state, TODAY);
  expect(new Set(plan.remove.map((r) => r.id))).toEqual(farm.removed);
  expect(plan.remove).toHaveLength(farm.removed.size);
  for (const r of plan.remove) expect(r.id.startsWith('pfun') || r.id.startsWith('pkid')).toBe(true);
  expect(new Set(plan.thin)).toEqual(farm.thinned);
  expect(plan.thin).toHaveLength(farm.thinned.size);
  expect(new Set(plan.declined)).toEqual(farm.declined);
  // 25 goats: 20 fun pictures each (less 10 spared), 6 kids' pictures each (less 5 spared); 664 chore photos less 7 kept; 20 turned down.
  expect([farm.removed.size, farm.thinned.size, farm.declined.size]).toEqual([25 * 20 - 10 + 25 * 6 - 5, 657, 20]);

  const records = cleanupRecords(plan);
  const at = `${TODAY}T12:00:00.000Z`;
  const after = rebuildState([...farm.events, ...records.map((r, i): LogEvent => ({ id: `zz${i}`, at, dev: 'pc', kind: r.kind, data: r.data as LogEvent['data'] }))]);
  expect(new Set(after.photoGone)).toEqual(new Set([...farm.removed, ...farm.declined]));
  expect(new Set(after.photoThin)).toEqual(farm.thinned);
  for (const unit of after.units.values()) {
    expect(unit.photo).toMatch(/^phead/);
    for (const p of unit.funPhotos ?? []) expect(farm.removed.has(p.id)).toBe(false);
    for (const g of unit.gallery) expect(farm.removed.has(g.id)).toBe(false);
  }
  const counts = pictureCounts(after);
  expect(counts).toMatchObject({ records: 25, fun: 25 * 24 - (25 * 20 - 10), kid: 25 * 24 - (25 * 6 - 5), chore: 725 - 657, choreThin: 657 });
  const again = cleanupPlan(after, TODAY);
  expect([again.remove, again.thin, again.declined.filter((p) => !after.photoGone.has(p))]).toEqual([[], [], []]);
});
