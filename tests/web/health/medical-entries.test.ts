import { describe, expect, test } from 'vitest';
import { healthCheck } from '../../../web/core/records/health/health-entries';
import { isRoutineCare, milestoneIndex } from '../../../web/health/medical/medical-words';
import { helperMedicalEntries, medicalCandidates } from '../../../web/health/medical/medical-entries';
import { medicalText } from '../../../web/health/medical/medical-text';
import { medicalPopupMarkup } from '../../../web/health/medical/medical-popup';
import { entryAnimalName, medicalWhen, medicalWho } from '../../../web/health/medical/medical-row';
import { HOSTILE } from '../../support/hostile';
import { AFTER, BEFORE, atMin, ev, stateOf } from '../core/support/events';

const setup = [
  ev('device.set', { dev: 'pc1', kind: 'pc', name: 'Office PC' }, 'pc1', '2026-01-01T00:00:00.000Z'),
  ev('person.set', { pid: 'kid', name: 'Sam', role: 'youth' }, 'pc1', '2026-01-01T00:00:01.000Z'),
  ev('device.set', { dev: 'ph1', name: "Sam's phone", pid: 'kid', treat: true }, 'pc1', '2026-01-01T00:00:02.000Z'),
  ev('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', status: 'active' }, 'pc1', '2026-01-01T00:00:03.000Z'),
];
const byPhone = (kind: string, data: Record<string, unknown>, minutes = 1) => ev(kind, data, 'ph1', atMin(AFTER, minutes));

describe('which entries are medical', () => {
  test.each([
    ['a health check with a text', 'health', { uid: 'g1', kind: 'injury', text: 'cut on leg' }, 'Health check: injury - cut on leg'],
    ['a health check with neither', 'health', { uid: 'g1' }, 'Health check: check'],
    ['a treatment', 'treat', { tid: 't', uids: ['g1'], product: 'LA-200', reason: 'foot rot', dose: '5 mL' }, 'Treatment: LA-200 (foot rot) · 5 mL'],
    ['a treatment without a product', 'treat', { tid: 't', uids: ['g1'] }, 'Treatment: ?'],
    ['a done CDT shot', 'task.done', { key: 'gt_cdt_kid_1|g1', date: '2026-11-01' }, 'Done: Kid CDT shot #1'],
    ['a done hoof trim', 'task.done', { key: 'shp_hoof|g1', date: '2026-11-01' }, ''],
    ['a done key of no milestone', 'task.done', { key: 'nothing|g1' }, ''],
    ['a weight', 'weight', { uid: 'g1', kg: 3 }, ''],
  ])('%s', (_case, kind, data, line) => {
    expect(medicalText({ kind, data })).toBe(line);
  });

  test.each([
    ['Hoof trim', true], ['Farrier visit', true], ['Trim nails', true], ['Shearing', true],
    ['Hoof trim and CDT vaccine', false], ['Band and dock tails', false], ['Kid CDT shot #1', false],
  ])('routine care: %s → %s', (title, routine) => {
    expect(isRoutineCare(title)).toBe(routine);
  });

  test('the milestone index knows every pack milestone', () => {
    expect(milestoneIndex().get('gt_cdt_kid_1')).toEqual({ title: 'Kid CDT shot #1', category: 'health' });
  });
});

describe('helpers\' entries to acknowledge', () => {
  test('only a helper device\'s medical entries from the cut-off on, not voided, not acknowledged', () => {
    const early = ev('health', { uid: 'g1', hid: 'h0', text: 'before' }, 'ph1', BEFORE);
    const mine = ev('health', { uid: 'g1', hid: 'h1', text: 'by the parent' }, 'pc1', atMin(AFTER, 1));
    const check = byPhone('health', { uid: 'g1', hid: 'h2', kind: 'injury', text: 'cut' }, 2);
    const voided = byPhone('health', { uid: 'g1', hid: 'h3', text: 'oops' }, 3);
    const trim = byPhone('task.done', { key: 'shp_hoof|g1', date: '2026-11-01' }, 4);
    const shot = byPhone('task.done', { key: 'gt_cdt_kid_1|g1', date: '2026-11-01' }, 5);
    const state = stateOf(...setup, early, mine, check, voided, trim, shot, ev('rec.void', { id: voided.id }, 'pc1', atMin(AFTER, 6)));
    expect(helperMedicalEntries(state).map((e) => e.id)).toEqual([check.id, shot.id]);
    const acked = stateOf(...state.log, ev('med.ack', { ids: [check.id] }, 'pc1', atMin(AFTER, 7)));
    expect(helperMedicalEntries(acked).map((e) => e.id)).toEqual([shot.id]);
  });

  test('a child\'s med.ack does nothing; medAck off hides all; a phone made a parent device hides its entries', () => {
    const check = byPhone('health', { uid: 'g1', hid: 'h2', text: 'cut' });
    const state = stateOf(...setup, check, byPhone('med.ack', { ids: [check.id] }, 2));
    expect(helperMedicalEntries(state).map((e) => e.id)).toEqual([check.id]);
    expect(helperMedicalEntries(stateOf(...state.log, ev('farm.set', { medAck: false }, 'pc1', atMin(AFTER, 3))))).toEqual([]);
    expect(helperMedicalEntries(stateOf(...state.log, ev('device.set', { dev: 'ph1', parent: true }, 'pc1', atMin(AFTER, 3))))).toEqual([]);
  });

  test('an append extends the candidates without reading the log again', () => {
    const state = stateOf(...setup, byPhone('health', { uid: 'g1', hid: 'a', text: 'x' }));
    const before = medicalCandidates(state.log);
    expect(before).toHaveLength(1);
    state.log.push(byPhone('weight', { uid: 'g1', kg: 3 }, 2), byPhone('treat', { tid: 't', uids: ['g1'], product: 'Corid' }, 3));
    expect(medicalCandidates(state.log)).toBe(before);
    expect(before.map((e) => e.kind)).toEqual(['health', 'treat']);
  });
});

describe('the pop-up and its rows', () => {
  test('thirteen entries: twelve rows, "…and 1 more", and "acknowledge all 12"', () => {
    const entries = Array.from({ length: 13 }, (_, i) => byPhone('health', { uid: 'g1', hid: `h${i}`, kind: 'concern', text: `n${i}` }, i + 1));
    const state = stateOf(...setup, ...entries);
    const html = medicalPopupMarkup(state, helperMedicalEntries(state), '2026-11-15');
    expect(html.match(/<li class="medi">/g)).toHaveLength(12);
    expect(html).toContain('<p class="muted">…and 1 more</p>');
    expect(html).toContain('✓ Seen - acknowledge all 12</button>');
    expect(html).toContain('<h2>🩺 Medical entries from a helper</h2>');
    expect(html).toContain('<a href="#/settings/alerts" data-mp="settings">Settings</a>');
    expect(html).toContain("<b>Daisy</b> - Health check: concern - n0<br><small class=\"muted\">Sam · Sam&#39;s phone · Oct 30");
  });

  test('one entry: its own head and a plain acknowledge; a task key names its animal; who falls back', () => {
    const shot = byPhone('task.done', { key: 'gt_cdt_kid_1|g1', date: '2026-11-01' });
    const state = stateOf(...setup, shot);
    const html = medicalPopupMarkup(state, [shot], '2026-11-15');
    expect(html).toContain('<h2>🩺 Medical entry from a helper</h2>');
    expect(html).toContain('✓ Seen - acknowledge</button>');
    expect(entryAnimalName(state, shot)).toBe('Daisy');
    expect(medicalWho(state, ev('health', {}, 'nobody', AFTER))).toBe('a helper phone');
  });

  test.each(HOSTILE.map((t) => [t.slice(0, 20), t]))('hostile text shows as text: %s', (_l, t) => {
    const e = byPhone(healthCheck({ uid: 'g1', hid: 'h', date: '2026-11-01', kind: t, text: t, photos: [] }).kind, { uid: 'g1', hid: 'h', kind: t, text: t });
    const html = medicalPopupMarkup(stateOf(...setup, e), [e], '2026-11-15');
    expect(html).not.toContain('<script');
    expect(html).not.toContain('<img src');
  });
});

describe('when an entry was made', () => {
  test.each([
    ['an evening in New York is still that day there', 'America/New_York', '2026-12-04T02:05:00.000Z', 'Dec 3 9:05 PM'],
    ['the same instant in UTC', 'UTC', '2026-12-04T02:05:00.000Z', 'Dec 4 2:05 AM'],
    ['a morning east of UTC is already the next day', 'Asia/Tokyo', '2026-12-03T23:30:00.000Z', 'Dec 4 8:30 AM'],
  ])('%s', (_case, zone, stamp, shown) => {
    const before = process.env.TZ;
    process.env.TZ = zone;
    try {
      expect(medicalWhen(stamp, '2026-12-04').replace(/\u202f/g, ' ')).toBe(shown);
    } finally {
      process.env.TZ = before;
    }
  });
});
