import { describe, expect, test } from 'vitest';
import { callHistory, callSummary } from '../../../web/health/calls/call-texts';
import { phoneDigits, telLink } from '../../../web/health/calls/tel-links';
import { ev, stateOf } from '../core/support/events';

describe('dialling digits and tap-to-call links', () => {
  test.each([
    ['(555) 123-4567 ext. 89', '555123456789'],
    ['+1 555.123.4567', '+15551234567'],
    ['*72#', '*72#'],
    ['call the barn', ''],
  ])('%s dials %s', (shown, digits) => expect(phoneDigits(shown)).toBe(digits));

  test('a number with digits is a link carrying the call; without digits it is plain text', () => {
    const link = telLink('(555) 123-4567', { uid: 'h1', role: 'vet', name: 'Dr. <b>Lee</b>' });
    expect(link).toContain('class="tel"');
    expect(link).toContain('data-tel="5551234567"');
    expect(link).toContain('data-role="vet"');
    expect(link).toContain('data-name="Dr. &lt;b&gt;Lee&lt;/b&gt;"');
    expect(link).toContain('📞 (555) 123-4567');
    expect(telLink('<i>ask Bob</i>')).toBe('&lt;i&gt;ask Bob&lt;/i&gt;');
  });
});

const AT = '2026-06-20T15:00:00.000Z';
const base = [
  ev('farm.set', { name: 'Hill Farm' }, 'pc', '2026-01-01T00:00:00.000Z'),
  ev('unit.add', { uid: 'h1', kind: 'animal', species: 'equine', name: 'Star', status: 'active', sex: 'F' }, 'pc', '2026-01-01T00:00:00.000Z'),
];
const call = (id: string, at: string, extra: Record<string, unknown> = {}) =>
  ev('call.out', { id, number: '555 1234', uid: 'h1', role: 'vet', name: 'Dr. Lee', ...extra }, 'pc', at);
const note = (id: string, at: string, data: Record<string, unknown>) => ev('call.note', { id, ...data }, 'pc', at);

describe('the call summary and the history', () => {
  test('a summary with an appointment at 2:30 PM ends with the weekday, month and day, the time and a stop', () => {
    const state = stateOf(...base, call('c1', AT));
    const summary = callSummary(state, state.calls.get('c1')!, 'Colic', 'Vet coming out', '2026-11-02', '2:30 PM');
    expect(summary).toMatch(/^Star update \(Hill Farm\): called Dr\. Lee .+ - colic: Vet coming out\. Appointment .+, 2:30 PM\.$/);
    const day = new Date('2026-11-02T12:00:00').toLocaleDateString(undefined, { weekday: 'short', month: 'short', day: 'numeric' });
    expect(summary.endsWith(` Appointment ${day}, 2:30 PM.`)).toBe(true);
  });

  test("taps and calls that didn't get through hide unless the tick is set, and show as tapped, no call", () => {
    const state = stateOf(...base,
      call('c1', '2026-06-18T15:00:00.000Z'), note('c1', '2026-06-18T15:05:00.000Z', { made: true, why: 'Lame', text: 'Left fore', appt: '2026-06-21', apptTime: '9:00 AM' }),
      call('c2', '2026-06-19T15:00:00.000Z'), note('c2', '2026-06-19T15:05:00.000Z', { made: false, why: "Didn't get through" }),
      call('c3', AT));
    const unit = state.units.get('h1')!;
    const hidden = callHistory(state, unit, false, '2026-06-20');
    expect(hidden).not.toContain('tapped, no call');
    expect(hidden).toContain('why not logged yet');
    expect(hidden).toContain('Lame: Left fore · 📅 Jun 21 9:00 AM');
    expect(hidden).toContain("Show taps that weren&#39;t calls (1)");
    const shown = callHistory(state, unit, true, '2026-06-20');
    expect(shown).toContain('tapped, no call');
    expect(shown.indexOf('why not logged yet')).toBeLessThan(shown.indexOf('tapped, no call'));
    expect(callHistory(stateOf(...base), unit, false, '2026-06-20')).toBe('');
  });
});
