// The chore form's fields, in their order; which of them show depends on the kind of schedule.
import { esc } from '../../core/kit/escape';
import { dIn } from '../../core/kit/date-fields';
import { isActive, unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Chore, ChoreEvery } from '../../core/state/types/chores';
import { speciesLabel } from '../../animals';
import { FEED_WORDS } from '../../core/queries/chore-counts';
import { SEASONS, SLOT_NAMES, clock12, farmHemisphere, slotTimes } from '../../core/queries/chore-schedule';
import { WEEKDAY_ABBR } from '../../shared/calendar/names';
import { weekdayOf } from '../../shared/calendar/day-calendar';
import { choreWeekdays } from '../../core/queries/chore-schedule/fields';
import { isDate } from '../../core/dates';
import { CHORE_TEMPLATES } from '../library/chore-templates';
import { FREQUENCIES, WEEK_CHOICES } from './frequencies';

/** Kinds of schedule that show a part of the form. */
export const SHOWN_FOR = {
  window: ['daily', 'weekly', 'monthly', 'days', 'once'],
  weekdays: ['daily', 'weekly'],
  weeks: ['weekly'],
  time: ['daily', 'weekly', 'monthly', 'days', 'once', 'one'],
  days: ['days'],
  monthDay: ['monthly'],
  oneNote: ['one'],
  occNote: ['occ'],
} as const satisfies Record<string, readonly ChoreEvery[]>;

const WEEK_ORDER = [1, 2, 3, 4, 5, 6, 0];

function part(show: keyof typeof SHOWN_FOR, html: string): string {
  return `<div data-show="${SHOWN_FOR[show].join(' ')}">${html}</div>`;
}

function check(name: string, value: string, label: string, checked: boolean, extra = ''): string {
  return `<label class="chk"><input type="checkbox" name="${esc(name)}" value="${esc(value)}"${checked ? ' checked' : ''}${extra}> ${esc(label)}</label>`;
}

function radio(name: string, value: string, label: string, checked: boolean): string {
  return `<label class="chk"><input type="radio" name="${esc(name)}" value="${esc(value)}"${checked ? ' checked' : ''}> ${esc(label)}</label>`;
}

function options(list: readonly [string, string][], chosen: string): string {
  return list.map(([v, label]) => `<option value="${esc(v)}"${v === chosen ? ' selected' : ''}>${esc(label)}</option>`).join('');
}

/** The values a new chore starts with. */
export function newChoreValues(today: string): Chore {
  return {
    cid: '', title: '', note: '', every: 'daily', n: 2, wk: 1, weekdays: [], monthDay: 1, time: null, slot: '', assign: [],
    seasons: [], range: null, cat: '', lib: '', gone: false, photo: 'off', count: '', uid: null, start: today, active: true,
    created: '',
  };
}

function timeChoice(chore: Chore): string {
  if (chore.slot) return chore.slot;
  return typeof chore.time === 'string' && chore.time ? 'own' : 'any';
}

/** The weeks choices, with a stored rhythm the form does not offer (every 5 to 8 weeks) kept as it is. */
function weekChoices(chore: Chore): [string, string][] {
  const list = WEEK_CHOICES.map((w): [string, string] => [String(w.wk), w.label]);
  const wk = chore.wk || 1;
  if (!WEEK_CHOICES.some((w) => w.wk === wk)) list.push([String(wk), `Every ${wk} weeks`]);
  return list;
}

function scheduleFields(state: AppState, chore: Chore): string {
  const every = chore.every;
  const days = new Set(every === 'daily' ? [0, 1, 2, 3, 4, 5, 6] : choreWeekdays(chore));
  // A weekly chore without days of its own comes on its start's weekday: the form shows that day.
  if (every === 'weekly' && days.size === 0 && typeof chore.start === 'string' && isDate(chore.start)) days.add(weekdayOf(chore.start));
  const south = farmHemisphere(state) === 'S';
  const range = chore.range;
  const kinds = FREQUENCIES.map((f) => check('fEvery', f.every, f.label, f.every === every)).join('');
  const seasons = SEASONS.map((s) => check('fSeason', s, s.charAt(0).toUpperCase() + s.slice(1), chore.seasons.includes(s), range ? ' disabled' : '')).join('');
  return `<label>How often</label><div class="bar fkinds">${kinds}</div>` +
    part('window',
      `<div class="bar">${seasons} <span class="muted">(None = all year)</span></div>` +
      `${check('fUseRange', '1', 'Only between two dates instead', !!range)}` +
      `<div class="row2 frange${range ? '' : ' hidden'}"><label>From (MM/DD)<input id="fFrom" placeholder="03/15" value="${esc(range ? range.from.replace('-', '/') : '')}"></label>` +
      `<label>To (MM/DD)<input id="fTo" placeholder="05/31" value="${esc(range ? range.to.replace('-', '/') : '')}"></label></div>`) +
    part('weekdays', `<div class="bar fdays">${WEEK_ORDER.map((d) => check('fDay', String(d), WEEKDAY_ABBR[d]!, days.has(d))).join('')}</div>`) +
    part('weeks', `<select id="fWk">${options(weekChoices(chore), String(chore.wk || 1))}</select>`) +
    `<p class="muted">${esc('Tick days for chores like Mon-Sat; "Every other week" for every other Monday and so on. Seasons: Spring is Mar-May, Summer Jun-Aug, Fall Sep-Nov, Winter Dec-Feb' + (south ? ' (Shifted 6 months for the southern hemisphere)' : '') + '.')}</p>`;
}

function timeFields(state: AppState, chore: Chore): string {
  const times = slotTimes(state);
  const chosen = timeChoice(chore);
  const slots = (['am', 'mid', 'pm'] as const).map((s) => radio('fTime', s, `${SLOT_NAMES[s]} (${clock12(times[s])})`, chosen === s)).join('');
  return part('time',
    `<label>Time of day</label><div class="bar">${radio('fTime', 'any', 'Any time that day', chosen === 'any')}${slots}` +
    `${radio('fTime', 'own', 'Its own time…', chosen === 'own')}</div>` +
    `<label class="fown${chosen === 'own' ? '' : ' hidden'}">Its own time<input type="time" id="fOwnTime" value="${esc(typeof chore.time === 'string' ? chore.time : '')}"></label>` +
    `<p class="muted fslothelp${chosen === 'any' || chosen === 'own' ? ' hidden' : ''}">Morning / Afternoon / Evening use the farm's chore times (Settings › Chore times) - change them there and every chore moves with them.</p>`);
}

function kindNotes(chore: Chore): string {
  return part('oneNote', `<p class="muted">A one-time job: it shows on its date (Below: "Date") and stays up until it's done or excused.</p>`) +
    part('occNote', `<p class="muted">Occasional chores aren't on the chore board - they sit in their own list (🗂 Occasional chores) and are checked off whenever they're done.</p>`) +
    part('days', `<label>Every how many days<input id="fN" inputmode="numeric" value="${esc(chore.n)}"></label>`) +
    part('monthDay', `<label>Day of the month (31 = Last day)<input id="fMonthDay" inputmode="numeric" value="${esc(chore.monthDay)}"></label>`);
}

function whoFields(state: AppState, chore: Chore): string {
  // Someone no longer active stays on the chore they hold, so saving the form keeps them.
  const people = [...state.people.values()].filter((p) => p.active || chore.assign.includes(p.pid));
  const boxes = people.length === 0 ? '<p class="muted">Add people in Settings > People.</p>' :
    `<div class="bar">${people.map((p) => check('fWho', p.pid, p.name + (p.role === 'youth' ? ' (Youth)' : ''), chore.assign.includes(p.pid))).join('')}</div>`;
  return `<label>Who (Pick one or more - None = Anyone)</label>${boxes}<p class="muted">One check-off covers everyone on the chore.</p>`;
}

function checkOffFields(state: AppState, chore: Chore, openedTitle: string): string {
  // The chore's own animal stays in the list after it is sold or gone, so saving the form keeps it.
  const animals = [...state.units.values()].filter((u) => (isActive(u) && (u.kind === 'animal' || u.kind === 'group')) || u.uid === chore.uid);
  const photo = typeof chore.photo === 'string' ? chore.photo : 'off';
  let html = `<label>Photo to check it off<select id="fPhoto">${options([['off', 'No photo'], ['optional', 'Photo optional'], ['required', 'Photo required']], photo)}</select></label>` +
    `<label>For (Optional)<select id="fUid">${options([['', 'The whole farm'], ...animals.map((u): [string, string] => [u.uid, `${unitName(u)} - ${speciesLabel(u.species)}`])], typeof chore.uid === 'string' ? chore.uid : '')}</select></label>`;
  const feeds = [...state.feeds.values()].filter((f) => f.active || f.fid === chore.fid);
  if (feeds.length > 0) {
    const fid = chore.fid === undefined ? '' : chore.fid === null ? '-' : String(chore.fid);
    html += `<label>Feed it puts out<select id="fFid">${options([
      ['', 'Automatic (a feeding chore for an animal / group asks for its feed)'], ['-', "Don't ask"],
      ...feeds.map((f): [string, string] => [f.fid, `🌾 Ask how much ${f.name} (${f.unit})`]),
    ], fid)}</select></label>`;
    if ((typeof chore.fid === 'string' && chore.fid) || FEED_WORDS.test(openedTitle)) {
      html += `<label>Picture for a feeding logged from this chore <span class="muted">(its 🌾 Log feeding button)</span>` +
        `<select id="fFeedPhoto">${options([['required', 'Picture required'], ['optional', 'Picture optional'], ['off', 'No picture']], chore.feedPhoto ?? 'required')}</select></label>`;
    }
  }
  const count = typeof chore.count === 'string' ? chore.count : '';
  html += `<label>Ask at check-off<select id="fCount">${options([
    ['', 'Automatic ("Collect eggs" chores ask how many eggs, "Milking" chores ask how much milk)'], ['eggs', 'Ask how many eggs'],
    ['milk', 'Ask how much milk'], ['off', "Don't ask"],
  ], count)}</select></label>`;
  return html;
}

function groupAndStart(chore: Chore): string {
  const cat = typeof chore.cat === 'string' ? chore.cat : '';
  const groups: [string, string][] = [['', 'My chores'], ...CHORE_TEMPLATES.map((c): [string, string] => [c.id, c.name])];
  if (cat && !groups.some(([id]) => id === cat)) groups.push([cat, cat]);
  const start = typeof chore.start === 'string' ? chore.start : '';
  return `<div class="row2"><label>Group<select id="fCat">${options(groups, cat)}</select></label>` +
    `<label><span class="fstartword">${chore.every === 'one' ? 'Date' : 'Starts'}</span>${dIn('fStart', start)}</label></div>`;
}

function placeAndNote(chore: Chore): string {
  return `<label>Where (Optional)<input id="fLoc" list="locList" placeholder="E.g. Pasture 2, Barn" value="${esc(typeof chore.loc === 'string' ? chore.loc : '')}"></label>` +
    check('fCheer', '1', '⭐ Celebrate it (confetti when it\'s done)', !!chore.cheer) +
    `<label>Note<textarea id="fNote" rows="2">${esc(chore.note)}</textarea></label>`;
}

/** The whole form; `extraHtml` holds the steps and alerts sections. */
export function choreFormMarkup(state: AppState, chore: Chore, editing: boolean, extraHtml: string): string {
  return `<div class="choreform">` +
    `<label>Chore<input id="fTitle" placeholder="E.g. Fresh water, Clean the hutch" value="${esc(chore.title)}" maxlength="200"></label>` +
    scheduleFields(state, chore) + timeFields(state, chore) + kindNotes(chore) + whoFields(state, chore) +
    checkOffFields(state, chore, chore.title) + groupAndStart(chore) + placeAndNote(chore) + extraHtml +
    (editing ? check('fActive', '1', 'Active (Untick to pause it - The history stays.)', chore.active !== false) : '') +
    `</div>`;
}
