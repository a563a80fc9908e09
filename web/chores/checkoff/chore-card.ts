// One chore of one day as a card: done button, camera, title, counts, steps, feed, the day's record.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { noteThread } from '../../core/kit/notes';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import { choreTimeText, clock12, opensAt, type ChoreDue } from '../../core/queries/chore-schedule';
import { isFeedingChore } from '../../places';
import { redoneNotes, sentBackNote } from '../sendback/back-notes';
import { stepsLine } from '../steps/steps-line';
import { dayFeedings, feedingText } from './day-feedings';
import { choreCountsText, choreTarget } from './target';
import { localWhen } from './when';
import { cheerButton, cheerLine, lastCheerLine } from '../cheers/cheer-markup';

/** Who and where the card is drawn. */
export interface ChoreCardContext {
  parent: boolean;
  /** The device's person. */
  person: string | null;
  /** This device's id: a child device notes only its own check-offs. */
  deviceId: string;
  today: string;
  now: number;
  compact: boolean;
}

function personChip(state: AppState, pid: string): string {
  const p = state.people.get(pid);
  const colour = p?.color ? ` style="border-color:${esc(p.color)}"` : '';
  return `<span class="chip pchip"${colour}>${esc(p?.name ?? '?')}</span>`;
}

export function choreCounts(state: AppState, chore: Chore, today: string): string {
  const text = choreCountsText(state, chore, today);
  return text ? `<div class="chcounts muted">${esc(text)}</div>` : '';
}

function animalPicture(state: AppState, chore: Chore): string {
  const unit = typeof chore.uid === 'string' ? state.units.get(chore.uid) : undefined;
  const fun = (unit as unknown as { funPhoto?: unknown } | undefined)?.funPhoto;
  const photo = typeof fun === 'string' && fun ? fun : unit?.photo;
  return photo ? `<img class="chpic thumb" data-pic="${esc(photo)}" alt="">` : '';
}

function metaLine(state: AppState, item: ChoreDue, ctx: ChoreCardContext): string {
  const { chore } = item;
  const parts: string[] = [];
  const time = choreTimeText(state, chore);
  if (time) parts.push(esc(time));
  if (item.by) parts.push(esc(`⏰ Done by ${clock12(item.by)}`));
  if (item.late) {
    parts.push(`<span class="bad">${esc(`Missed ${shortDate(item.date, ctx.today)}`)}</span>` +
      (ctx.parent ? ` <button type="button" class="mini chexcuse">Excuse</button>` : ''));
  }
  if (!ctx.compact) parts.push(chore.assign.length > 0 ? chore.assign.map((pid) => personChip(state, pid)).join(' ') : 'Anyone');
  if (chore.photo === 'required' || chore.photo === 'optional') parts.push(esc(`📷 ${chore.photo === 'required' ? 'Photo needed' : 'Photo optional'}`));
  return `<div class="chmeta muted">${parts.join(' · ')}</div>`;
}

/** The feed a chore's check-off of the day logged, one line; empty without any. */
export function doneFeedLine(state: AppState, cid: string, date: string): string {
  const feeds = dayFeedings(state, cid, date);
  return feeds.length > 0
    ? `<div class="chfed">${feeds.map((f) => esc(`🌾 ${feedingText(state, f)} ${state.feeds.get(f.fid)?.name ?? ''}`.trim())).join(' · ')}</div>` : '';
}

function donePart(state: AppState, item: ChoreDue, ctx: ChoreCardContext): string {
  const done = item.done!;
  let html = doneFeedLine(state, item.chore.cid, item.date);
  const name = done.by ? state.people.get(done.by)?.name ?? '?' : '';
  html += `<div class="chdoneline">${esc(`Done ${localWhen(done.at, ctx.today)}${name ? ` by ${name}` : ''}${done.note ? ` - ${done.note}` : ''}`)} ` +
    (ctx.parent || done.dev === ctx.deviceId ? `<button type="button" class="mini chnote">🎤 Note</button>` : '') +
    (ctx.parent && done.by !== ctx.person ? ` <button type="button" class="mini chsendback">↩ Send back</button>` : '') +
    (ctx.parent && done.by !== ctx.person ? ` ${cheerButton(state, item.chore.cid, item.date, done.by)}` : '') + `</div>`;
  html += cheerLine(state, item.chore.cid, item.date);
  html += noteThread(done.log ?? []);
  html += redoneNotes(state, item.chore.cid, item.date);
  if (done.photo) html += `<img class="thumb chdonephoto" data-pic="${esc(done.photo)}" alt="Photo">`;
  return html;
}

function openPart(state: AppState, item: ChoreDue, ctx: ChoreCardContext): string {
  let html = sentBackNote(state, item.chore.cid, item.date) + lastCheerLine(state, item.chore.cid, item.date);
  const opens = opensAt(state, item.chore, item.date, ctx.today, ctx.now);
  if (opens) html += `<div class="muted">${esc(`🔒 Opens ${clock12(opens)}`)}</div>`;
  if (item.chore.note) html += `<div class="chnotetext muted">${esc(item.chore.note)}</div>`;
  return html;
}

export function choreCard(state: AppState, item: ChoreDue, ctx: ChoreCardContext): string {
  const { chore, done } = item;
  const photoAsk = chore.photo === 'required' || chore.photo === 'optional' ? chore.photo : 'off';
  const camTitle = photoAsk === 'required' ? 'Take the photo and check it off' : 'Check it off with a photo';
  const target = choreTarget(state, chore);
  let html =
    `<div class="card chcard${done ? ' isdone' : ''}${item.late ? ' late' : ''}" data-cid="${esc(chore.cid)}" data-date="${esc(item.date)}">` +
    `<div class="chleft"><button type="button" class="chdone" title="${done ? 'Undo' : 'Done'}">${done ? '✓' : ''}</button>` +
    (done ? '' : `<button type="button" class="mini chcam${photoAsk === 'required' ? ' need' : ''}" title="${esc(camTitle)}">📷</button>`) +
    `</div>${animalPicture(state, chore)}<div class="chbody"><div class="chtitle"><b>${esc(chore.title)}</b>` +
    (target ? ` <span class="muted">${esc(target)}</span>` : '') + `</div>` +
    choreCounts(state, chore, ctx.today) + stepsLine(state, chore, item.date, done !== null, ctx.now);
  if (isFeedingChore(state, chore) && state.feeds.size > 0) {
    const today = dayFeedings(state, chore.cid, ctx.today);
    html += `<div class="chfeedrow"><button type="button" class="mini chfeed">🌾 Log feeding</button>` +
      (today.length > 0 ? ` <span class="muted">${esc(`✓ ${today.map((f) => feedingText(state, f)).join(' + ')} today`)}</span>` : '') + `</div>`;
  }
  html += metaLine(state, item, ctx);
  html += done ? donePart(state, item, ctx) : openPart(state, item, ctx);
  html += `</div>`;
  if (ctx.parent && !ctx.compact) {
    html += `<div class="chside"><button type="button" class="mini chedit" title="Edit">✏️</button>` +
      `<button type="button" class="mini chalerts" title="Alerts">🔔</button></div>`;
  }
  return html + `</div>`;
}
