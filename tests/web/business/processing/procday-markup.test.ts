import { describe, expect, test } from 'vitest';
import { PROCESSING_CHECKLISTS } from '../../../../web/business/processing/checklist-data';
import { missingUnitMarkup, procDayMarkup, type ProcDayView } from '../../../../web/business/processing/procday-markup';
import type { AppState } from '../../../../web/core/state/app-state';
import type { ProcessingDay } from '../../../../web/core/state/types/money';
import { HOSTILE } from '../../../support/hostile';
import { pc, stateOf } from '../meat/support';

const day = (more: Partial<ProcessingDay> = {}): ProcessingDay => ({
  id: 'd1', uid: 'p', date: '2026-06-01', list: 'processor', ticks: [], start: null, end: null, adults: 2, youth: null, note: 'stored note', done: false, ...more,
});
const view = (state: AppState, more: Partial<ProcDayView> = {}): ProcDayView => ({
  unit: state.units.get('p')!, day: day(), sections: PROCESSING_CHECKLISTS.processor.map((s) => ({ ...s, items: [...s.items] })),
  parent: true, now: Date.parse('2026-06-01T10:00:00Z'), today: '2026-06-01', draft: {}, ...more,
});
const farm = (name = 'Wilbur', processor = 'Valley Meats') => stateOf(
  pc('unit.add', { uid: 'p', kind: 'animal', species: 'swine', name }),
  pc('processor.set', { id: 'v', name: processor, instr: { swine: 'No feed 12 h' }, quotes: [{ id: 'q', date: '2026-05-01', text: 'Kill $95', amount: 95 }],
    ratings: [{ id: 'a', date: '2026-05-01', what: 'Bacon', score: 9, note: '' }, { id: 'b', date: '2026-05-01', what: 'Ham', score: 6, note: '' }] }),
  pc('unit.toproc', { uid: 'p', pid: 'v', dropoff: '2026-06-03T07:30' }),
);

describe('checklist page markup', () => {
  test('the processor card, the drop-off item, the ticked count and the timer states', () => {
    const state = farm();
    const html = procDayMarkup(state, view(state, { day: day({ ticks: ['Weeks ahead|Date booked', 'Gone|Old item'], start: '2026-06-01T08:00:00Z' }) }));
    expect(html).toContain('Their instructions: No feed 12 h');
    expect(html).toContain('Latest quote: Kill $95 ($95.00)');
    expect(html).toContain('The family liked most: Bacon 9/10 · Ham 6/10');
    // A quote typed later but dated earlier is not the latest one.
    const late = stateOf(...state.log, pc('processor.set', { id: 'v', name: 'Valley Meats', quotes: [
      { id: 'o', date: '2026-01-10', text: 'Old price', amount: 80 }, { id: 'q', date: '2026-05-01', text: 'Kill $95', amount: 95 }] }));
    expect(procDayMarkup(late, view(late))).toContain('Latest quote: Kill $95 ($95.00)');
    const time = new Date(2000, 0, 1, 7, 30).toLocaleTimeString([], { hour: 'numeric', minute: '2-digit' });
    expect(html).toContain(`Drop-off date and time in Barnlow (Jun 3 ${time})`);
    expect(html).toContain('>1 / 15<');
    expect(html).toContain('>2 h 0 min<');
    expect(html).toContain('⏱ running');
    expect(html).toContain('■ Stop the timer');
    expect(html).toContain('Change the list in Settings › Processing.');
  });

  test('typed helpers and note survive a redraw until saved', () => {
    const state = farm();
    const html = procDayMarkup(state, view(state, { draft: { adults: '3', note: 'typed, not saved' }, parent: false }));
    expect(html).toContain('id="pdAdults" value="3"');
    expect(html).toContain('>typed, not saved</textarea>');
    expect(html).toContain('A parent can change the list in Settings › Processing.');
    expect(html).not.toContain('+ Add a processor');
  });

  test('a missing animal', () => {
    expect(missingUnitMarkup()).toContain("That animal isn't here. <a href=\"#/animals\">Animals</a>");
  });

  test.each(HOSTILE.slice(0, 3))('hostile names stay text: %s', (text) => {
    const state = farm(text, text);
    expect(procDayMarkup(state, view(state, { day: day({ note: text }) }))).not.toMatch(/<(script|img|svg)/);
  });
});
