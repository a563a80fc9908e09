// The forms of the daily-care half: boarding, extra charge, payment, turnout, feeding chart,
// blanketing, ride and heat. Each save is one append.
import { AMOUNT, SIGNED_AMOUNT, typedNumber, withRange } from '../../shared/typed-number';
import { dollars } from '../../shared/money/cents';
import { addDays, shortDate } from '../../core/dates';
import { dIn, val } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { isRefusal, refusal } from '../../core/kit/refusal';
import { currentPerson } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import { horseSet } from '../../core/records/health/horse-care';
import { boardCharge } from '../../core/records/health/horse-lists';
import { moneySet } from '../../core/records/money/money-entries';
import { dated } from '../../core/records/production/dated-entries';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { appendEvents, newId } from '../../core/store/records';
import { MARE_CYCLE_DAYS } from '../care/care-words';
import { checkedValues, readAmount, readHorseDate } from './form-reading';
import { activeHorses, horseName } from './horse-list';
import { BLANKET_PLACEHOLDERS, HEAT_SIGNS, RIDE_KINDS } from './horse-words';
import { degreeWord } from './section-parts';

const textField = (label: string, id: string, value: string, extra = ''): string =>
  `<label>${esc(label)}<input id="${id}" type="text" value="${esc(value)}"${extra}></label>`;

/** Temperatures for blanket bands. */
const DEGREES = withRange(SIGNED_AMOUNT, { min: -100, max: 150 });
/** Minutes of a ride, up to a day. */
const MINUTES = withRange(AMOUNT, { max: 1440 });

export function boardingForm(unit: Unit, today: string): void {
  const name = horseName(unit);
  const b = unit.horse?.board;
  const body =
    `<label class="tick"><input type="checkbox" id="hbOn"${b?.on === false ? '' : ' checked'}> ${esc(name)} boards here</label>` +
    textField('Rate $', 'hbRate', b ? String(b.rate) : '', ' inputmode="decimal"') +
    `<label>Per<select id="hbPer"><option value="month">Month</option><option value="day"${b?.per === 'day' ? ' selected' : ''}>Day</option></select></label>` +
    `<label>Since${dIn('hbStart', b?.start ?? today)}</label>` +
    `<label>Until <span class="muted">(Leave empty if still here)</span>${dIn('hbEnd', b?.end ?? '')}</label>` +
    `<label>Owner's email <span class="muted">(On the statement)</span><input id="hbEmail" type="email" value="${esc(b?.email ?? '')}"></label>` +
    textField('What the rate includes', 'hbIncl', b?.includes ?? '', ' placeholder="E.g. stall, hay twice a day, turnout"') +
    '<p class="muted">The owner\'s name and phone come from the emergency card. A part month is charged for the days it was here.</p>';
  modal(`Boarding - ${name}`, body, async (box) => {
    const on = box.querySelector<HTMLInputElement>('#hbOn')?.checked === true;
    const rate = readAmount(val(box, '#hbRate'));
    // A boarder needs its rate; boarding switched off may keep a blank one.
    if ((on && rate === null) || (rate !== null && !(rate >= 0))) {
      return refusal('Type the boarding rate.', '#hbRate');
    }
    const start = readHorseDate(box, '#hbStart');
    if (isRefusal(start)) return start;
    const end = readHorseDate(box, '#hbEnd', false);
    if (isRefusal(end)) return end;
    if (end && end < start) return refusal('The last day comes before the first - type the day it left.', '#hbEnd');
    await appendEvents(horseSet({ uid: unit.uid, board: {
      on, rate: rate ?? 0, per: val(box, '#hbPer') === 'day' ? 'day' : 'month', start, end: end || null,
      includes: val(box, '#hbIncl'), email: val(box, '#hbEmail'),
    } }));
    toast('Boarding saved');
    return true;
  });
}

export function chargeForm(unit: Unit, today: string): void {
  const name = horseName(unit);
  const body = `<label>Date${dIn('hcDate', today)}</label>` + textField('Amount $', 'hcAmt', '', ' inputmode="decimal"') +
    textField('What for', 'hcWhat', '', ' placeholder="E.g. Farrier (passed on), supplements, blanket change"') +
    '<p class="muted">It goes on the owner\'s monthly statement. (If you paid it out first, that cost is in Money as usual.)</p>';
  modal(`Extra charge - ${name}`, body, async (box) => {
    const date = readHorseDate(box, '#hcDate');
    if (isRefusal(date)) return date;
    const amount = readAmount(val(box, '#hcAmt'));
    const what = val(box, '#hcWhat');
    if (amount === null || !(amount > 0) || !what) {
      return refusal("Type what it's for and the amount.", amount === null || !(amount > 0) ? '#hcAmt' : '#hcWhat');
    }
    await appendEvents(boardCharge({ uid: unit.uid, id: newId(), date, what, amount }));
    toast('Charge added');
    return true;
  });
}

export function paymentForm(unit: Unit, today: string): void {
  const name = horseName(unit);
  const body = `<label>Date${dIn('hpDate', today)}</label>` + textField('Amount $', 'hpAmt', '', ' inputmode="decimal"') +
    textField('Note', 'hpNote', '', ' placeholder="E.g. Check #1042"') +
    '<p class="muted">Goes in Money as income (Boarding) on this horse.</p>';
  modal(`Payment - ${name}`, body, async (box) => {
    const date = readHorseDate(box, '#hpDate');
    if (isRefusal(date)) return date;
    const amount = readAmount(val(box, '#hpAmt'));
    if (amount === null || !(amount > 0)) {
      return refusal('Type the amount paid.', '#hpAmt');
    }
    await appendEvents(moneySet({
      mid: newId(), pid: null, date, kind: 'income', category: 'boarding', amount, uid: unit.uid,
      note: val(box, '#hpNote') || 'Boarding', src: 'board',
    }));
    toast(`Payment saved - ${dollars(amount)}`);
    return true;
  });
}

export function turnoutForm(state: AppState, unit: Unit): void {
  const name = horseName(unit);
  const others = activeHorses(state).filter((u) => u.uid !== unit.uid);
  const groups = [...new Set(others.map((u) => u.horse?.turnout ?? '').filter(Boolean))];
  const apart = new Set(unit.horse?.apart ?? []);
  const ticks = others.length === 0 ? '<p class="muted">No other horses yet.</p>'
    : others.map((u) => `<label class="tick"><input type="checkbox" class="htApart" value="${esc(u.uid)}"${apart.has(u.uid) ? ' checked' : ''}> ${esc(horseName(u))}</label>`).join('');
  const body = textField('Turnout group', 'htGroup', unit.horse?.turnout ?? '', ' list="htGroups" placeholder="E.g. Mares, North pasture"') +
    `<datalist id="htGroups">${groups.map((g) => `<option value="${esc(g)}">`).join('')}</datalist>` +
    '<p class="muted">Keep apart from (Barnlow warns if they end up in the same group):</p>' + ticks;
  modal(`Turnout - ${name}`, body, async (box) => {
    await appendEvents(horseSet({ uid: unit.uid, turnout: val(box, '#htGroup'), apart: checkedValues(box, '.htApart') }));
    toast('Turnout saved');
    return true;
  });
}

const FEED_COLUMNS = ['what', 'am', 'mid', 'pm', 'note'] as const;

export function feedingChartForm(unit: Unit, today: string): void {
  const name = horseName(unit);
  const rows = unit.horse?.feed ?? [];
  const count = Math.min(8, Math.max(rows.length + 1, 5));
  const cells = Array.from({ length: count }, (_, i) => '<tr>' + FEED_COLUMNS.map((key) =>
    `<td><input type="text" class="hfCell" data-row="${i}" data-key="${key}" value="${esc(rows[i]?.[key] ?? '')}"></td>`).join('') + '</tr>').join('');
  const body = '<p class="muted">What it gets at each feeding (E.g. Hay - 2 flakes; Senior feed - 3 lb). Leave a time empty if it doesn\'t get it then.</p>' +
    '<table class="tbl hform"><thead><tr><th>Feed / Supplement</th><th>Morning</th><th>Midday</th><th>Evening</th><th>Note</th></tr></thead>' +
    `<tbody>${cells}</tbody></table><label>Starting${dIn('hfFrom', today)}</label>` +
    '<p class="muted">The old chart is kept with its dates (Feed changes are logged).</p>';
  modal(`Feeding chart - ${name}`, body, async (box) => {
    const from = readHorseDate(box, '#hfFrom');
    if (isRefusal(from)) return from;
    const table: Record<string, string>[] = Array.from({ length: count }, () => ({}));
    for (const cell of box.querySelectorAll<HTMLInputElement>('.hfCell')) table[Number(cell.dataset.row)]![cell.dataset.key!] = cell.value.trim();
    const feed = table.filter((r) => r.what).map((r) => ({ what: r.what, am: r.am ?? '', mid: r.mid ?? '', pm: r.pm ?? '', note: r.note ?? '' }));
    await appendEvents(horseSet({ uid: unit.uid, feed, feedFrom: from }));
    toast('Feeding chart saved');
    return true;
  });
}

export function blanketingForm(state: AppState, unit: Unit): void {
  const name = horseName(unit);
  const bands = unit.horse?.blanket ?? [];
  const hints = bands.length === 0 ? BLANKET_PLACEHOLDERS[state.farm.units === 'metric' ? 'metric' : 'imperial'] : [];
  const count = Math.min(6, Math.max(bands.length + 1, 4));
  const cells = Array.from({ length: count }, (_, i) =>
    `<tr><td><input type="text" class="hbBelow" inputmode="decimal" value="${esc(bands[i]?.below ?? '')}" placeholder="${esc(hints[i]?.below ?? '')}"></td>` +
    `<td><input type="text" class="hbName" value="${esc(bands[i]?.blanket ?? '')}" placeholder="${esc(hints[i]?.blanket ?? '')}"></td></tr>`).join('');
  const body = '<p class="muted">From warmest to coldest: below which temperature this horse gets which blanket. Your horse, your bands - Barnlow doesn\'t use a forecast.</p>' +
    `<table class="tbl hform"><thead><tr><th>Below (${esc(degreeWord(state))})</th><th>Blanket</th></tr></thead><tbody>${cells}</tbody></table>` +
    `<label class="tick"><input type="checkbox" id="hbClip"${unit.horse?.clipped ? ' checked' : ''}> Clipped <span class="muted">(Usually needs more blanket)</span></label>`;
  modal(`Blanketing - ${name}`, body, async (box) => {
    const belows = [...box.querySelectorAll<HTMLInputElement>('.hbBelow')];
    const names = [...box.querySelectorAll<HTMLInputElement>('.hbName')];
    const blanket = belows.flatMap((input, i) => {
      const below = typedNumber(input.value, DEGREES) ?? Number.NaN;
      const label = names[i]?.value.trim() ?? '';
      return Number.isFinite(below) && label ? [{ below, blanket: label }] : [];
    });
    await appendEvents(horseSet({ uid: unit.uid, blanket, clipped: box.querySelector<HTMLInputElement>('#hbClip')?.checked === true }));
    toast('Blanketing saved');
    return true;
  });
}

function personText(state: AppState): string {
  const pid = currentPerson();
  return (pid && state.people.get(pid)?.name) || '';
}

export function rideForm(state: AppState, unit: Unit, today: string): void {
  const name = horseName(unit);
  const body = `<label>Date${dIn('hrDate', today)}</label>` + textField('Minutes', 'hrMins', '', ' inputmode="numeric"') +
    textField('Who', 'hrWho', personText(state)) +
    `<label>What<select id="hrKind">${RIDE_KINDS.map((k) => `<option>${esc(k)}</option>`).join('')}</select></label>` +
    textField('Note', 'hrNote', '', ' placeholder="E.g. Worked on canter leads; a little off on the right"');
  modal(`Riding / Exercise - ${name}`, body, async (box) => {
    const date = readHorseDate(box, '#hrDate');
    if (isRefusal(date)) return date;
    const mins = Math.round(typedNumber(val(box, '#hrMins'), MINUTES) ?? 0);
    if (Number.isNaN(mins)) {
      return refusal('Type the minutes (Or leave it empty).', '#hrMins');
    }
    await appendEvents(dated({ uid: unit.uid, date, type: 'ride', d: {
      rid: newId(), mins: mins === 0 ? null : mins, kind: val(box, '#hrKind'), who: val(box, '#hrWho'), note: val(box, '#hrNote'),
    } }));
    toast('Logged');
    return true;
  });
}

export function heatForm(unit: Unit, today: string): void {
  const name = horseName(unit);
  const body = `<label>Date${dIn('hhDate', today)}</label><p class="muted">Signs:</p>` +
    HEAT_SIGNS.map((s) => `<label class="tick"><input type="checkbox" class="hhSign" value="${esc(s)}"> ${esc(s)}</label>`).join('') +
    textField('Note', 'hhNote', '');
  modal(`Heat - ${name}`, body, async (box) => {
    const date = readHorseDate(box, '#hhDate');
    if (isRefusal(date)) return date;
    await appendEvents(dated({ uid: unit.uid, date, type: 'heat', d: { rid: newId(), signs: checkedValues(box, '.hhSign'), note: val(box, '#hhNote') } }));
    toast(`Next heat about ${shortDate(addDays(date, MARE_CYCLE_DAYS))}`);
    return true;
  });
}
