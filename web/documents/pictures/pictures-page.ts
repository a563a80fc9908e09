// The Farm pictures page: every fun or other picture sent, filtered by who, which animal or a tag;
// parents make one an animal's head shot, and a picture comes off the page again.
import { isParentMode } from '../../core/authority/parent-mode';
import { localDateOf, localToday, shortDate } from '../../core/dates';
import { $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { firstRowsPage, wireRowPages } from '../../core/kit/paged-rows';
import { ask } from '../../core/kit/modal';
import { saveNow } from '../../core/kit/save';
import { unitName } from '../../core/queries/units';
import { navigate } from '../../core/shell/location';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import type { AppState } from '../../core/state/app-state';
import { devicePrefs } from '../../core/store/device-prefs';
import { fillPictures } from '../../core/store/fill-pictures';
import { appState, deviceId } from '../../core/store/records';
import type { FarmPicture } from '../../core/state/types/pictures';
import { photoKeep } from '../../core/records/pictures/picture-store';
import { unitPhoto } from '../../core/records/animals/unit-photos';
import { recordMaker } from '../../core/log/new-record';
import { filterChoices, newestPictures, passesFilter, whoAndWhat } from './farm-pictures-model';
import { sendPictureDialog } from './send-picture-dialog';

const picRemove = recordMaker<{ id: string }>('pic.remove');

function chip(value: string, label: string, on: boolean): string {
  return `<button type="button" class="chip${on ? ' on' : ''}" data-pf="${esc(value)}">${esc(label)}</button>`;
}

/** How a card is drawn: the device's mode and the day it is drawn on. */
interface CardContext {
  kids: boolean;
  parent: boolean;
  device: string;
  today: string;
}

function pictureCard(state: AppState, pic: FarmPicture, c: CardContext): string {
  const sender = pic.by ? state.people.get(pic.by)?.name ?? '' : '';
  const heads = c.parent ? pic.uids.map((uid) => state.units.get(uid)).filter((u) => u !== undefined && u.photo !== pic.photo)
    .map((u) => `<button type="button" class="mini" data-head="${esc(u!.uid)}" data-photo="${esc(pic.photo)}" title="${esc(`Use this picture as ${unitName(u)}'s official head shot`)}">${esc(`🏅 Head shot: ${unitName(u)}`)}</button>`).join(' ') : '';
  const off = c.parent || (!c.kids && pic.dev === c.device) ? `<button type="button" class="mini" data-off="${esc(pic.id)}">Take it off</button>` : '';
  return `<div class="card farmpic"><img class="bigthumb" data-pic="${esc(pic.photo)}" alt="">` +
    `<div class="muted">${esc(`${shortDate(pic.date || localDateOf(pic.at), c.today)}${sender ? ` · ${sender}` : ''}`)}</div>` +
    `<div>${esc(whoAndWhat(state, pic))}</div>${pic.note ? `<div>${esc(pic.note)}</div>` : ''}` +
    (heads || off ? `<div class="picbtns">${heads} ${off}</div>` : '') + '</div>';
}

/** The list's name for its "show more" button: a farm's pictures run to thousands, drawn a page at a time. */
const PICTURE_ROWS = 'pictures';

/** The page's markup for the state, the filter and the device's mode. */
export function picturesMarkup(state: AppState, filter: string, kids: boolean, parent: boolean, device: string): string {
  const all = newestPictures(state);
  const shown = all.filter((p) => passesFilter(p, filter));
  const choices = filterChoices(state, all);
  const group = (label: string, chips: string[]) => (chips.length ? `<p><span class="muted">${esc(label)}</span> ${chips.join('')}</p>` : '');
  const filters = `<div class="chips picfilter"><p><span class="muted">Show</span> ${chip('', `Everything (${all.length})`, filter === '')}</p>` +
    group('People', choices.people.map((pid) => chip(`p:${pid}`, state.people.get(pid)?.name ?? '?', filter === `p:${pid}`))) +
    group('Animals', choices.animals.map((uid) => chip(`a:${uid}`, unitName(state.units.get(uid)), filter === `a:${uid}`))) +
    group('Tags', choices.tags.map((t) => chip(`t:${t}`, `#${t}`, filter === `t:${t}`))) + '</div>';
  const c: CardContext = { kids, parent, device, today: localToday() };
  const cards = firstRowsPage(PICTURE_ROWS, shown.length, (i) => pictureCard(state, shown[i]!, c), undefined, (rows) => `<div class="picgrid">${rows}</div>`);
  const empty = `<p class="muted">${esc(filter ? 'No pictures with that tag.' : 'No pictures yet.')}</p>`;
  return (kids ? '<p><a href="#/today">‹ Back</a></p>' : '') +
    `<h2>📷 Farm pictures</h2><p class="muted">${esc(kids ? "Everyone's pictures from 📷 Send a picture. Tap one to see it big."
      : 'Pictures sent with 📷 Send a picture - tagged with who\'s in them, the animals and your own words. Tap one to see it big.')}</p>` +
    `<p><button type="button" class="btn" id="pgSend">📷 Send a picture</button></p>` + filters +
    (shown.length ? cards : empty);
}

/** Draws the page under the kids' home in kids mode, else under its own entry. */
export function picturesPage(shell: PageShell, arg?: string): void {
  const filter = arg ?? '';
  const kids = devicePrefs().youth;
  const draw = (): void => picturesPage(shell, arg);
  const parent = isParentMode(appState);
  shell(picturesMarkup(appState, filter, kids, parent, deviceId()), kids ? 'youth' : 'pictures');
  const root = appRoot();
  root.querySelector('#pgSend')?.addEventListener('click', () => sendPictureDialog({}, draw));
  for (const b of $$<HTMLElement>('[data-pf]', root)) {
    b.addEventListener('click', () => navigate('pictures', b.dataset.pf || undefined));
  }
  const wireCards = (holder: ParentNode): void => {
    for (const b of $$<HTMLElement>('[data-head]', holder)) {
      b.addEventListener('click', async () => {
        const uid = b.dataset.head ?? '';
        const photo = b.dataset.photo ?? '';
        await saveNow([unitPhoto({ uid, photo, keepOld: true }), photoKeep({ photo, keep: true })], { toast: `🏅 Now ${unitName(appState.units.get(uid))}'s head shot` });
        draw();
      });
    }
    for (const b of $$<HTMLElement>('[data-off]', holder)) {
      b.addEventListener('click', async () => {
        if (!(await ask('Take it off?', 'Take this picture off the Farm pictures page? It stays in the animals\' photos.', 'Take it off'))) return;
        await saveNow([picRemove({ id: b.dataset.off ?? '' })]);
        draw();
      });
    }
    fillPictures(holder);
  };
  wireCards(root);
  const state = appState;
  wireRowPages(root, {
    list: PICTURE_ROWS,
    wrapped: true,
    rows: () => {
      const shown = newestPictures(state).filter((p) => passesFilter(p, filter));
      const c: CardContext = { kids, parent, device: deviceId(), today: localToday() };
      return { total: shown.length, row: (i) => (shown[i] ? pictureCard(state, shown[i]!, c) : '') };
    },
    wire: wireCards,
  });
}
