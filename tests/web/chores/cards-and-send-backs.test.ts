import { describe, expect, test } from 'vitest';
import { choreCard, type ChoreCardContext } from '../../../web/chores/checkoff/chore-card';
import { categoryName, choreCountsText, choreTarget } from '../../../web/chores/checkoff/target';
import { choresForDay } from '../../../web/core/queries/chore-schedule';
import { redoneNotes, sentBackNote } from '../../../web/chores/sendback/back-notes';
import { logName, sentBackLogHtml } from '../../../web/chores/sendback/sent-back-log';
import { stepsLine } from '../../../web/chores/steps/steps-line';
import { ev } from '../core/support/events';
import { applyNewEvents } from '../../../web/core/log/rebuild-state';
import { choreSet, farmWith, only, person } from './support';

const DATE = '2026-03-02';
const EVIL = '<img src=x onerror=alert(1)>';
const at = (hhmm: string) => new Date(`${DATE}T${hhmm}`).toISOString();
const ctx = (over: Partial<ChoreCardContext> = {}): ChoreCardContext => ({ parent: true, person: 'mom', deviceId: 'pc', today: DATE, now: Date.parse(at('12:00')), compact: false, ...over });

const done = (by: string | null, hhmm: string, extra: Record<string, unknown> = {}, dev = 'phoneA') =>
  ev('chore.done', { cid: 'c', date: DATE, at: at(hhmm), by, photo: null, note: '', ...extra }, dev, at(hhmm));
const eggs = (count: number, hhmm: string, dev = 'phoneA') =>
  ev('eggs', { uid: 'f1', date: DATE, count, broken: 0, slot: 'am', by: 'kid', cid: 'c' }, dev, at(hhmm));
const sendBack = (reason: string, hhmm: string) =>
  ev('chore.undo', { cid: 'c', date: DATE, back: true, by: 'mom', to: 'kid', reason }, 'pc', at(hhmm));

describe('send-backs', () => {
  const base = [choreSet('c', { title: 'Collect eggs' }), person('kid'), person('mom', 'parent')];

  test('sending back a 12-egg check-off takes the eggs; the next check-off closes it and keeps its note and photo', () => {
    const sent = farmWith(...base, done('kid', '07:00', { note: 'all in', photo: 'p1' }), eggs(12, '07:00'), sendBack('still mud', '08:00'));
    expect([sent.choreDone.size, sent.eggs.length]).toEqual([0, 0]);
    expect(sentBackNote(sent, 'c', DATE)).toContain('↩ Sent back by mom: still mud');
    expect(sentBackNote(sent, 'c', DATE)).toContain('📝 Their note: all in');
    expect(sentBackNote(sent, 'c', DATE)).toContain('data-pic="p1"');
    const redone = farmWith(...base, done('kid', '07:00', { note: 'all in', photo: 'p1' }), eggs(12, '07:00'), sendBack('still mud', '08:00'), done('kid', '09:00'), eggs(11, '09:00'));
    expect(redone.choreBacks[0]!.redoneAt).toBe(at('09:00'));
    expect(redone.eggs.map((e) => e.count)).toEqual([11]);
    expect(sentBackNote(redone, 'c', DATE)).toBe('');
    expect(redoneNotes(redone, 'c', DATE)).toContain('📝 kid&#39;s first note: all in');
    const log = sentBackLogHtml(redone);
    expect(log).toContain('1 send-back, newest first.');
    expect(log).toContain('still mud');
    expect(log).toContain('all in');
    expect(log).toContain('data-pic="p1"');
    expect(log).toContain('✓ ');
    // The day it was for, as dates show everywhere.
    expect(log).not.toContain(`for ${DATE}`);
    expect(log).toMatch(/for [A-Z][a-z]{2} \d{1,2}/);
  });

  test('the log: unknown people read "?", missing ones empty, an open send-back "Not yet"; none at all says how', () => {
    const state = farmWith(choreSet('c', { title: 'Sweep' }), ev('chore.done', { cid: 'c', date: DATE, at: at('07:00'), by: 'ghost', photo: null, note: '' }, 'phoneA', at('07:00')),
      ev('chore.undo', { cid: 'c', date: DATE, back: true, by: null, reason: '' }, 'pc', at('08:00')));
    expect([logName(state, 'ghost'), logName(state, null)]).toEqual(['?', '']);
    const log = sentBackLogHtml(state);
    expect(log).toContain('<td>?</td><td></td><td>-</td><td>-</td><td>-</td>');
    expect(log).toContain('Not yet');
    expect(sentBackLogHtml(farmWith())).toContain('Nothing sent back yet.');
  });
});

describe('the card', () => {
  test('hostile text shows as text', () => {
    const state = farmWith(choreSet('c', { title: EVIL, note: EVIL, loc: EVIL, steps: [{ id: 's1', text: EVIL }] }), ev('person.set', { pid: 'k', name: EVIL, role: 'youth', active: true }, 'pc', at('06:00')));
    const html = choreCard(state, choresForDay(state, DATE)[0]!, ctx());
    expect(html).not.toContain('<img src=x');
    expect(html).toContain('&lt;img src=x onerror=alert(1)&gt;');
  });

  test("a parent sees Send back on another's check-off, not on their own; a child never", () => {
    const base = [choreSet('c', { title: 'Sweep' }), person('kid'), person('mom', 'parent')];
    const byKid = farmWith(...base, done('kid', '07:00', { note: 'fine' }));
    const item = choresForDay(byKid, DATE)[0]!;
    const html = choreCard(byKid, item, ctx());
    expect(html).toContain('chsendback');
    expect(html).toContain('Done ');
    expect(html).toContain(' by kid - fine');
    expect(choreCard(byKid, item, ctx({ parent: false }))).not.toContain('chsendback');
    // A child device notes only check-offs made on it.
    expect(choreCard(byKid, item, ctx({ parent: false, deviceId: 'phoneA' }))).toContain('chnote');
    expect(choreCard(byKid, item, ctx({ parent: false, deviceId: 'phoneB' }))).not.toContain('chnote');
    const byMom = farmWith(...base, done('mom', '07:00'));
    expect(choreCard(byMom, choresForDay(byMom, DATE)[0]!, ctx())).not.toContain('chsendback');
  });

  test('a missed day offers Excuse to parents; a chore that opens later shows when', () => {
    const state = farmWith(choreSet('c', { title: 'Sweep', start: '2026-03-01', every: 'once', time: '17:00' }));
    const [late] = choresForDay(state, DATE).filter((i) => i.late);
    if (late) {
      expect(choreCard(state, late, ctx())).toContain('chexcuse');
      expect(choreCard(state, late, ctx({ parent: false }))).not.toContain('chexcuse');
    }
    const timed = farmWith(choreSet('t', { title: 'Evening', time: '17:00' }));
    expect(choreCard(timed, choresForDay(timed, DATE)[0]!, ctx({ now: Date.parse(at('09:00')) }))).toContain('🔒 Opens 3:00 PM');
  });

  test('the steps line: count, next step with its person, nothing without steps', () => {
    const state = farmWith(choreSet('c', { title: 'Water', steps: [{ id: 's1', text: 'Fill' }, { id: 's2', text: 'Coil', who: 'kid' }] }), person('kid'),
      ev('chore.step', { cid: 'c', date: DATE, sid: 's1', by: 'kid' }, 'phoneA', at('07:00')));
    const line = stepsLine(state, only(state), DATE, false);
    expect(line).toContain('☑ Steps 1 of 2');
    expect(line).toContain('Next: Coil (kid)');
    expect(stepsLine(state, only(state), DATE, true)).not.toContain('Next:');
    expect(stepsLine(farmWith(choreSet('x')), only(farmWith(choreSet('x'))), DATE, false)).toBe('');
  });
});

describe('what a chore is for, and its counts', () => {
  const at0 = '2026-01-01T00:00:00.000Z';
  test.each([
    [{ uid: 'g1' }, '🐐 Daisy'],
    [{ uid: 'g2' }, '🐐 T-9'],
    [{ uid: 'g3' }, '🐑 Sheep'],
    [{ cat: 'chickens', loc: 'Barn' }, '🐔 Chickens · 📍 Barn'],
    [{ cat: 'pet_dog' }, '🐕 Dog'],
    [{ cat: 'pet_rabbit' }, '🐇 Pet rabbit'],
    [{ cat: 'nothing' }, ''],
  ])('%o -> %s', (fields, text) => {
    const state = farmWith(
      ev('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', name: 'Daisy', status: 'active' }, 'pc', at0),
      ev('unit.add', { uid: 'g2', kind: 'animal', species: 'goat', name: '', tag: 'T-9', status: 'active' }, 'pc', at0),
      ev('unit.add', { uid: 'g3', kind: 'animal', species: 'sheep', name: '', status: 'active' }, 'pc', at0),
      choreSet('c', fields),
    );
    expect(choreTarget(state, state.chores.get('c')!)).toBe(text);
    expect(categoryName('goats')).toBe('Goats');
  });

  test('eggs of this week and this month, from its own records only', () => {
    const egg = (date: string, count: number, cid = 'c') => ev('eggs', { uid: 'f', date, count, broken: 0, cid }, 'pc', `${date}T12:00:00.000Z`);
    const state = farmWith(choreSet('c', { title: 'Collect eggs' }), egg('2026-03-02', 5), egg('2026-03-01', 4), egg('2026-02-28', 3), egg('2026-03-02', 9, 'other'));
    // 2026-03-02 is a Monday: the week holds only that day, the month two days.
    expect(choreCountsText(state, only(state), '2026-03-02')).toBe('🥚 This week 5 · This month 9');
    expect(choreCountsText(farmWith(choreSet('c', { title: 'Collect eggs' })), only(farmWith(choreSet('c', { title: 'Collect eggs' }))), DATE)).toBe('');
  });

  test('the sums asked for take in counts saved later, as a fresh replay adds them, tenths of pounds included', () => {
    const milk = (date: string, lb: number, cid = 'm') => ev('milk', { uid: 'g', date, lb, cid }, 'pc', `${date}T12:00:00.000Z`);
    const base = [choreSet('m', { title: 'Milk the does' }), milk('2026-03-02', 1.1), milk('2026-03-01', 2.2)];
    const kept = farmWith(...base);
    const dates = ['2026-03-02', '2026-03-04', '2026-02-28'];
    const asked = () => dates.map((d) => choreCountsText(kept, only(kept), d));
    asked();
    const later = [milk('2026-03-03', 1.2), milk('2026-03-04', 3.35), milk('2026-02-27', 0.7), milk('2026-03-04', 9, 'other')];
    for (const one of later) applyNewEvents(kept, [one]);
    const fresh = farmWith(...base, ...later);
    expect(asked()).toEqual(dates.map((d) => choreCountsText(fresh, only(fresh), d)));
    expect(asked()[1]).not.toBe(choreCountsText(farmWith(...base), only(farmWith(...base)), '2026-03-04'));
  });
});
