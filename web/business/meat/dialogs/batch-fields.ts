// Field markup and readers shared by the meat-batch dialogs: the feed choice, the expected
// processing date with its hint, the order fields, numbers and the notices.
import { $, $$, dIn, esc, val, badDate } from '../../../core/kit';
import type { AppState } from '../../../core/state/app-state';
import type { Batch } from '../../../core/state/unit-types';
import { cleanWebLink } from '../../../core/state/web-link';
import { FEED_LEAD_DAYS, PROCESSING_AGE } from '../meat-terms';
import { typedNumber, type NumberKind } from '../../../shared/typed-number';

/** A refusal: the field it is about (by its label) and the words. */
export interface Refusal {
  title: string;
  text: string;
}

export const DATE_REFUSAL: Refusal = { title: 'Date', text: 'Type the date like 11/02/2026.' };

/** A typed number of the kind (0 or more): the number, null when empty, or the refusal. */
export function nonNegative(text: string, title: string, kind: NumberKind): number | null | Refusal {
  const n = typedNumber(text, kind);
  if (n === null) return null;
  return Number.isNaN(n) ? { title, text: 'Type a number.' } : n;
}

export function labelled(id: string, label: string, input: string): string {
  return `<label for="${esc(id)}">${esc(label)}</label>${input}`;
}

export function textInput(id: string, value = '', placeholder = '', mode = ''): string {
  return `<input type="text" id="${esc(id)}" value="${esc(value)}"` + (placeholder ? ` placeholder="${esc(placeholder)}"` : '') +
    (mode ? ` inputmode="${esc(mode)}"` : '') + '>';
}

// --- Feed choice ---

export function feedChoiceHtml(state: AppState, mode: Batch['feedMode'], chosen: readonly string[]): string {
  const feeds = [...state.feeds.values()].filter((f) => f.active || chosen.includes(f.fid));
  const boxes = feeds.length
    ? feeds.map((f) => `<label class="chk"><input type="checkbox" data-feed="${esc(f.fid)}"${chosen.includes(f.fid) ? ' checked' : ''}> ${esc(f.name)}</label>`).join('')
    : `<p class="muted">${esc('No feeds yet - add its feed on the Feed page (E.g. "Broiler starter"), then tick it here under Edit batch.')}</p>`;
  return `<fieldset class="box" id="bFeedBox"><legend>Its feed</legend>` +
    `<label class="chk"><input type="radio" name="bFeedMode" value="own"${mode === 'own' ? ' checked' : ''}> <b>Its own feed</b>` +
    `${esc(` - bags of these bought from ${FEED_LEAD_DAYS} days before they arrive until they're processed`)}</label>` +
    `<div id="bFeeds"${mode === 'own' ? '' : ' hidden'}>${boxes}</div>` +
    `<label class="chk"><input type="radio" name="bFeedMode" value="ration"${mode === 'ration' ? ' checked' : ''}> <b>Its share of a ration</b>` +
    `${esc(' - it eats from the same bags as the others (Feed page › a ration that includes this group; the head count each day × the amount per head)')}</label>` +
    '</fieldset>';
}

export function wireFeedChoice(root: HTMLElement): void {
  for (const radio of $$<HTMLInputElement>('input[name="bFeedMode"]', root)) {
    radio.addEventListener('change', () => {
      const list = $('#bFeeds', root);
      if (list) list.hidden = readFeedChoice(root).feedMode !== 'own';
    });
  }
}

export function readFeedChoice(root: HTMLElement): { feedMode: Batch['feedMode']; feeds: string[] } {
  const mode = $<HTMLInputElement>('input[name="bFeedMode"]:checked', root)?.value === 'ration' ? 'ration' : 'own';
  return { feedMode: mode, feeds: $$<HTMLInputElement>('input[data-feed]:checked', root).map((b) => b.dataset.feed ?? '').filter(Boolean) };
}

// --- Expected processing date ---

export function procDueHtml(species: string, date: string | null): string {
  const rabbit = species === 'rabbit';
  const age = rabbit ? PROCESSING_AGE.rabbit : PROCESSING_AGE.poultry;
  const hint = species === 'poultry' || rabbit
    ? `<p class="small muted">${esc(`Filled in from the ${rabbit ? 'birth' : 'hatch'} date + ${Math.round(age.days / 7)} weeks as a start - ${age.why}. Change it to yours.`)}</p>`
    : '';
  return labelled('bPD', 'Expected processing date', dIn('bPD', date)) + hint;
}

// --- Order fields ---

export interface OrderFields {
  ordered: string | null;
  shipDue: string | null;
  shipped: string | null;
  tracking: string;
  trackUrl: string;
}

export function orderFieldsHtml(b: Partial<OrderFields> = {}): string {
  return '<fieldset class="box"><legend>The order (Optional)</legend>' +
    labelled('bOrd', 'Ordered', dIn('bOrd', b.ordered ?? null)) + labelled('bShipDue', 'Expected to ship', dIn('bShipDue', b.shipDue ?? null)) +
    labelled('bShipped', 'Shipped', dIn('bShipped', b.shipped ?? null)) + labelled('bTrack', 'Tracking number', textInput('bTrack', b.tracking ?? '')) +
    labelled('bTrackUrl', 'Tracking link', textInput('bTrackUrl', b.trackUrl ?? '', 'https://…')) + '</fieldset>';
}

/** The typed order, or the refusal of a bad date or link. */
export function readOrderFields(root: HTMLElement): OrderFields | Refusal {
  if (['#bOrd', '#bShipDue', '#bShipped'].some((s) => badDate(root, s))) return DATE_REFUSAL;
  const link = val(root, '#bTrackUrl');
  if (link !== '' && cleanWebLink(link) === '') return { title: 'Tracking link', text: 'Paste the whole link, starting with https://' };
  return {
    ordered: val(root, '#bOrd') || null, shipDue: val(root, '#bShipDue') || null, shipped: val(root, '#bShipped') || null,
    tracking: val(root, '#bTrack'), trackUrl: link,
  };
}
