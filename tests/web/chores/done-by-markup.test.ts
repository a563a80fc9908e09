import { describe, expect, test } from 'vitest';
import { doneByBar, doneByDialogBody, leavingEarlyButton } from '../../../web/chores/done-by/done-by-markup';
import { readDoneByChoice } from '../../../web/chores/done-by/done-by-read';
import { occasionalCard } from '../../../web/chores/done-by/occasional-card';
import { heardAgoText, phonesHeard } from '../../../web/chores/done-by/phones-heard';
import { HOSTILE } from '../../support/hostile';
import { ev } from '../core/support/events';
import { choreSet, done, doneBy, farmWith, person } from './support';

const TODAY = '2026-06-19';
const kids = [person('ann'), person('bo'), person('mom', 'parent')];

describe('leaving early and the banner', () => {
  test.each([
    ['no record', [], '🚗 Leaving early'],
    ['a single time', [doneBy(TODAY, { time: '15:30' })], 'Done by 3:30 PM'],
    ['per-part times', [doneBy(TODAY, { time: '15:30', slots: { pm: '15:30' } })], 'Times changed today'],
  ])('the button with %s', (_name, events, label) => {
    const state = farmWith(...kids, ...events);
    expect(leavingEarlyButton(state, TODAY, true)).toContain(`>${label}</button>`);
    expect(leavingEarlyButton(state, TODAY, false)).toBe('');
    // A phone's compact line shortens only the plain button; a changed day keeps saying so.
    expect(leavingEarlyButton(state, TODAY, true, true)).toContain(`>${label === '🚗 Leaving early' ? '🚗 Leaving' : label}</button>`);
  });

  test('the banner: every line in bold; a parent sees who and the buttons, a kid it names the note and the parent', () => {
    const state = farmWith(...kids,
      doneBy(TODAY, { time: '08:00', slots: { am: '08:00', pm: '16:30' }, pids: ['bo'], by: 'mom', note: 'Town at 5' }));
    const parent = doneByBar(state, 'mom', TODAY, true);
    expect(parent).toContain('<b>Morning chores by 8:00 AM</b><br><b>Evening chores by 4:30 PM</b>');
    expect(parent).toContain('bo · Town at 5');
    expect(parent).toMatch(/Change<\/button> <button[^>]*>Cancel it</);
    expect(doneByBar(state, 'bo', TODAY, false)).toContain('<div class="muted">Town at 5 · mom</div>');
    expect(doneByBar(state, 'ann', TODAY, false)).toBe('');
    expect(doneByBar(state, 'bo', '2026-06-20', false)).toBe('');
  });
});

describe('the done-by dialog', () => {
  test('counts per part, the usual time, a part with none left is disabled, kids ticked from the record', () => {
    const state = farmWith(...kids, choreSet('milk', { every: 'daily', slot: 'am' }), choreSet('shut', { every: 'daily', slot: 'pm' }),
      choreSet('hay', { every: 'daily' }), done('shut', TODAY), doneBy(TODAY, { time: '09:00', slots: { am: '09:00' }, pids: ['ann'] }));
    const html = doneByDialogBody(state, TODAY);
    expect(html).toContain('Morning chores <span class="muted">1 not done · usually 7:00 AM</span>');
    expect(html).toContain('Any-time chores (no set time) <span class="muted">1 not done</span>');
    expect(html).toMatch(/data-dbytick="pm" disabled> Evening chores <span class="muted">none left today/);
    expect(html).toMatch(/data-dbytick="am" checked>/);
    expect(html).toContain('value="09:00"');
    expect(html).toMatch(/data-dbykid="ann" checked>/);
    expect(html).toMatch(/data-dbykid="bo">/);
  });

  test('a part moved today whose chores are all done stays ticked with its time, so a change keeps it', () => {
    const state = farmWith(...kids, choreSet('milk', { every: 'daily', slot: 'am' }), choreSet('shut', { every: 'daily', slot: 'pm' }),
      done('milk', TODAY), doneBy(TODAY, { time: '09:00', slots: { am: '09:00', pm: '16:30' } }));
    const html = doneByDialogBody(state, TODAY);
    expect(html).toMatch(/data-dbytick="am" checked disabled> Morning chores <span class="muted">none left today/);
    expect(html).toContain('data-dbytime="am" value="09:00" disabled');
    expect(html).toMatch(/data-dbytick="pm" checked>/);
  });

  test.each([
    ['a ticked part without a time', [{ part: 'pm', time: '' }], ['ann'], 'Pick a time', 'Pick the new time for the evening chores.', 'input[data-dbytime="pm"]'],
    ['nothing ticked', [], ['ann'], 'Which chores?', expect.stringMatching(/^Tick Morning, Afternoon or Evening chores/), 'input[data-dbytick]:not(:disabled)'],
    ['no kid', [{ part: 'pm', time: '16:30' }], [], 'Which kids', 'Tick at least one kid.', 'input[data-dbykid]'],
  ] as const)('refuses %s at its field', (_name, parts, chosen, title, text, field) => {
    expect(readDoneByChoice({ parts: [...parts], kids: [...chosen], allKids: 2, note: '' })).toEqual({ ok: false, title, text, field });
  });

  test('evening to 16:30 for one of two kids; morning later; every kid stores no names', () => {
    expect(readDoneByChoice({ parts: [{ part: 'pm', time: '16:30' }], kids: ['bo'], allKids: 2, note: ' Town ' }))
      .toEqual({ ok: true, record: { time: '16:30', slots: { pm: '16:30' }, pids: ['bo'], note: 'Town' } });
    const both = readDoneByChoice({ parts: [{ part: 'pm', time: '16:30' }, { part: 'am', time: '09:00' }], kids: ['ann', 'bo'], allKids: 2, note: '' });
    expect(both).toEqual({ ok: true, record: { time: '09:00', slots: { pm: '16:30', am: '09:00' }, pids: [], note: '' } });
  });
});

describe('the occasional chores card', () => {
  const card = (item: { chore: { title: string } }) => `<i>${item.chore.title}</i>`;

  test('folded while none is done, with the last check-off; open when one is done today; nothing without any', () => {
    const state = farmWith(...kids, choreSet('Oil saw', { every: 'occ' }), choreSet('Clean coop', { every: 'occ', assign: ['bo'] }),
      done('Oil saw', '2026-06-02', 'ann'));
    const html = occasionalCard(state, null, TODAY, card);
    expect(html).toMatch(/^<details class="hcard occcard"><summary><b>🗂 Occasional chores<\/b> <span class="muted">2 · Tap ✓ when it&#39;s done/);
    expect(html).toContain('<i>Clean coop</i><div class="muted occlast">Not done yet</div>');
    expect(html).toContain('<i>Oil saw</i><div class="muted occlast">Last done Jun 2 by ann</div>');
    expect(occasionalCard(farmWith(...kids, choreSet('Oil saw', { every: 'occ' }), done('Oil saw', TODAY)), null, TODAY, card)).toMatch(/occcard" open>/);
    expect(occasionalCard(state, 'ann', TODAY, card)).not.toContain('Clean coop');
    expect(occasionalCard(farmWith(...kids), null, TODAY, card)).toBe('');
  });

  test.each(HOSTILE.map((t) => [t]))('hostile title %# shows as text', (text) => {
    const state = farmWith(person('x'), ev('person.set', { pid: 'x', name: text, role: 'youth', active: true }, 'pc', '2024-01-02T00:00:00Z'),
      choreSet('c', { every: 'occ' }), done('c', '2026-06-01', 'x'), doneBy(TODAY, { time: '15:00', note: text, by: 'x' }));
    const html = occasionalCard(state, null, TODAY, () => '') + doneByBar(state, 'x', TODAY, false) + doneByBar(state, 'x', TODAY, true);
    expect(html).not.toMatch(/<(script|img|svg|iframe)/i);
  });
});

describe('phones last heard from', () => {
  test.each([[null, 'not yet'], [-5000, '0 min ago'], [59 * 60_000, '59 min ago'], [90 * 60_000, '2 h ago'], [1439 * 60_000, '24 h ago'], [36 * 3_600_000, '2 d ago']])(
    'age %s', (ms, text) => expect(heardAgoText(ms)).toBe(text));

  test('each phone by its name, else its person, else Phone, with its version', () => {
    const NOW = Date.parse('2026-06-19T12:00:00Z');
    const device = (dev: string, by: string, fields: Record<string, unknown>) =>
      ev('device.set', { dev, kind: 'phone', ...fields }, by, '2026-06-01T12:00:00Z');
    const state = farmWith(person('ann'), device('p1', 'p1', { name: 'Blue phone', ver: '2.1' }), device('p2', 'p2', { pid: 'ann' }),
      device('p3', 'p3', {}), ev('note', {}, 'p1', '2026-06-19T11:30:00Z'));
    // p3's own event is not in this log: the phone has not been heard from.
    state.log.splice(state.log.findIndex((e) => e.dev === 'p3'), 1);
    const heard = phonesHeard(state, NOW).map((p) => `${p.name}: ${p.age}${p.version ? ` (${p.version})` : ''}`);
    expect(heard).toEqual(['Blue phone: 30 min ago (2.1)', 'ann: 18 d ago', 'Phone: not yet']);
  });
});
