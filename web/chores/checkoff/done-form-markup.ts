// The markup of the check-off form: who did it, the eggs, the milk, the feed, the photo's place and a note.
import { esc } from '../../core/kit/escape';
import { stepper } from '../../core/kit/stepper';
import { voiceField } from '../../core/kit/voice-hook';
import { currentPerson } from '../../core/kit/notes';
import type { CameraDraft } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import type { Feed, FeedMeasure } from '../../core/state/types/feed';
import type { Unit } from '../../core/state/unit-types';
import { MILK_UNITS, lastMilkUnit } from '../../core/queries/chore-counts';
import { newBagButton } from '../../places';
import { activePeople, EGG_QUICK, feedQuick, milkQuick } from './form-sources';
import { holdWarnings } from './hold-warnings';

/** A draft's field as text. */
export const str = (v: unknown): string => (typeof v === 'string' ? v : typeof v === 'number' ? String(v) : '');
const PART_OF_DAY = { am: 'Morning', pm: 'Evening' } as const;

/** What the form shows, fixed when it opens. */
export interface DoneView {
  fixedBy: string | null;
  also: readonly string[] | null;
  who: string | null;
  draft: CameraDraft | null;
  today: string;
  slot: 'am' | 'pm';
  flocks: readonly Unit[];
  milkers: readonly Unit[];
  feed: Feed | undefined;
  /** The ration's amount a day, shown as a hint. */
  perDay: number | null;
  measure: FeedMeasure | null;
  photoAsk: 'required' | 'optional' | 'off';
  eggs: boolean;
  milk: boolean;
}

function whoPart(state: AppState, chore: Chore, fixedBy: string | null, also: readonly string[] | null, chosen: string | null): string {
  if (also && also.length > 0) {
    const me = currentPerson();
    const chips = also.map((pid, i) => {
      const name = state.people.get(pid)?.name ?? '?';
      const mark = also.length > 1 && i === also.length - 1 && pid === me ? ' (Me)' : '';
      const on = chosen ? pid === chosen : i === 0;
      return `<button type="button" class="chip big${on ? ' on' : ''}" data-who="${esc(pid)}">${esc(name + mark)}</button>`;
    }).join('');
    return `<p><b>Who did it?</b></p><div class="chips">${chips}</div>`;
  }
  const people = activePeople(state);
  if (fixedBy || people.length === 0) return '';
  const only = chosen ?? (chore.assign.length === 1 ? chore.assign[0]! : '');
  const options = [`<option value="">-</option>`,
    ...people.map((p) => `<option value="${esc(p.pid)}"${p.pid === only ? ' selected' : ''}>${esc(p.name)}</option>`)].join('');
  return `<label>Who did it<select id="cdWho">${options}</select></label>`;
}

function unitOptions(units: readonly { uid: string; name: string; tag: string }[], chosen: string, first = ''): string {
  return first + units.map((u) => `<option value="${esc(u.uid)}"${u.uid === chosen ? ' selected' : ''}>${esc(u.name || u.tag || '?')}</option>`).join('');
}

export function quickButtons(values: readonly number[], target: string): string {
  return `<div class="lfquick">${values.map((n) => `<button type="button" class="mini" data-quick="${esc(target)}" data-v="${n}">${n}</button>`).join('')}</div>`;
}

/** The form's fields. */
export function doneFormHtml(state: AppState, chore: Chore, v: DoneView): string {
  const { fixedBy, also, who, draft, today, slot, flocks, milkers, feed, perDay, measure, photoAsk, eggs, milk } = v;
  let body = whoPart(state, chore, fixedBy, also, who);
  if (eggs) {
    body +=
      `<fieldset class="cdpart"><legend>🥚 How many eggs? (${PART_OF_DAY[slot]})</legend>` +
      (flocks.length > 1 ? `<label>From<select id="cdFlock">${unitOptions(flocks, str(draft?.flock))}</select></label>` : '') +
      stepper('cdEggs', str(draft?.eggN), 'Eggs') + stepper('cdBroken', str(draft?.eggB), 'Cracked / Dirty / Thrown out') +
      quickButtons(EGG_QUICK, 'cdEggs') + holdWarnings(state, flocks.map((f) => f.uid), 'eggs', today) + `</fieldset>`;
  }
  if (milk) {
    const unit = str(draft?.milkUnit) || lastMilkUnit(state);
    body +=
      `<fieldset class="cdpart"><legend>🥛 How much milk? (${PART_OF_DAY[slot]})</legend>` +
      (milkers.length > 1
        ? `<label>From<select id="cdMilkFrom">${unitOptions(milkers, str(draft?.milkU), '<option value="">All of them (The herd)</option>')}</select></label>`
        : '') +
      `<div class="row2"><input id="cdMilk" type="text" inputmode="decimal" placeholder="E.g. 6.5" value="${esc(str(draft?.milkA))}">` +
      `<select id="cdMilkUnit">${MILK_UNITS.map((u) => `<option${u.unit === unit ? ' selected' : ''}>${esc(u.unit)}</option>`).join('')}</select></div>` +
      `<div id="cdMilkQuick"></div>` + holdWarnings(state, milkers.map((m) => m.uid), 'milk', today) + `</fieldset>`;
  }
  if (feed) {
    const per = perDay;
    body += `<fieldset class="cdpart">`;
    if (measure) {
      const about = `(one ${measure.name} is about ${measure.size} ${feed.unit}${per ? ` · ration ${per} ${feed.unit} a day` : ''})`;
      body += `<legend>🌾 How many ${esc(measure.name)}s of ${esc(feed.name)}?</legend><p class="muted">${esc(about)}</p>` +
        `<div id="cdGrid" class="scoopgrid"></div><p id="cdFeedSum" class="muted"></p>`;
    } else {
      body += `<legend>🌾 How much ${esc(feed.name)}?</legend>` +
        `<input id="cdFeed" type="text" inputmode="decimal" placeholder="E.g. ${esc(per ?? 5)}" value="${esc(str(draft?.feed))}">` +
        quickButtons(feedQuick(per), 'cdFeed');
    }
    body += newBagButton('cdBag') +
      `<p class="muted">${esc('Optional - it goes in the feed tracker (Feed page) so the "days left" stays right.')}</p></fieldset>`;
  }
  if (photoAsk !== 'off') body += `<div id="cdPhoto" class="lfpic"></div>`;
  return body + voiceField('cdNote', str(draft?.note), 'Optional - Tap 🎤 to talk', true) +
    `<p class="muted">The date and time are saved with it - and printed on the photo.</p>`;
}
