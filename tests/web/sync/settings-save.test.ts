import { expect, test } from 'vitest';
import { isRefusal } from '../../../web/core/kit/refusal';
import { bareNamePrefix, checkSettings, LEADS_ALERT, PIN_ALERT, REBREED_ALERT, type SettingsForm } from '../../../web/sync/settings/save-model';
import { edgeValue } from '../../../web/sync/settings/device-cards';

function form(over: Partial<SettingsForm> = {}): SettingsForm {
  return {
    name: 'Oak Hollow', herdPrefix: 'OH', pedName: '', namePrefix: '', address: '', phone: '', email: '', website: '',
    units: 'metric', hemisphere: 'N', rebreed: '35', regions: ['us'], barn: false, alertTime: '06:30',
    leads: { big: ['10d', '1d'], timed: ['1h'], other: [] }, choreTimes: { am: '06:00', mid: '', pm: '19:00' },
    checkEarly: '60', surprise: true, feedModes: { ration: true, log: true, recount: false, cost: true }, pin: '',
    ...over,
  };
}

test('a full form becomes one farm.set with every field', () => {
  const out = checkSettings(form());
  expect(out).toEqual({
    pin: null,
    data: {
      name: 'Oak Hollow', herdPrefix: 'OH', pedName: '', namePrefix: '', units: 'metric', hemisphere: 'N', rebreedDays: 35,
      regions: ['us'], barn: false, address: '', phone: '', email: '', website: '', alertTime: '06:30',
      alertDefaults: { big: ['10d', '1d'], timed: ['1h'], other: [] }, choreTimes: { am: '06:00', mid: '13:00', pm: '19:00' },
      checkEarly: 60, surprise: true, feedModes: { ration: true, log: true, recount: false, cost: true },
    },
  });
});

test.each([
  [{ rebreed: '366' }, REBREED_ALERT, '#sRebreed'],
  [{ rebreed: '-1' }, REBREED_ALERT, '#sRebreed'],
  [{ rebreed: '3.5' }, REBREED_ALERT, '#sRebreed'],
  [{ rebreed: '' }, REBREED_ALERT, '#sRebreed'],
  [{ leads: { big: ['10d', '7d', '3d', '1d'], timed: [], other: [] } }, LEADS_ALERT, 'input[name="sLead-big"]'],
  [{ leads: { big: [], timed: [], other: ['10d', '7d', '3d', '1d'] } }, LEADS_ALERT, 'input[name="sLead-other"]'],
  [{ pin: '123' }, PIN_ALERT, '#sPin'],
] as [Partial<SettingsForm>, string, string][])('%j stops the save with its refusal of the field', (over, message, field) => {
  const out = checkSettings(form(over));
  expect(isRefusal(out)).toBe(true);
  expect(out).toMatchObject({ message, field });
});

test('an empty name is "My farm", a PIN is passed on, 0 and 365 rebreed days are fine', () => {
  const out = checkSettings(form({ name: '  ', pin: ' 4321 ', rebreed: '365' }));
  expect(out).toMatchObject({ pin: '4321', data: { name: 'My farm', rebreedDays: 365 } });
  expect(checkSettings(form({ rebreed: '0' }))).toMatchObject({ data: { rebreedDays: 0 } });
});

test.each([
  ["Oak Hollow's", 'Oak Hollow'],
  ['Oak Hollow’S', 'Oak Hollow'],
  ['Oak Hollow', 'Oak Hollow'],
  ["Bess's farm", "Bess's farm"],
])('name prefix %s is stored as %s', (typed, stored) => {
  expect(bareNamePrefix(typed)).toBe(stored);
});

test.each([
  ['200', 120],
  ['abc', 0],
  ['', 0],
  ['-5', 0],
  ['24', 24],
  ['16.7', 16],
])('edge space %s is stored as %d', (typed, stored) => {
  expect(edgeValue(typed)).toBe(stored);
});
