// The home screen: the Today page of a device not in kids mode, as a board of today's chores by
// person in the chosen layout, with the glance strip and the farm's cards beside it.
import { fillPictures } from '../../core/store/fill-pictures';
import { isParentMode } from '../../core/authority/parent-mode';
import { clockNow } from '../../core/clock';
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { cardsAt, drawCard } from '../../core/shell/card-registry';
import { appRoot, pageShell } from '../../core/shell/page-shell';
import { service } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import { appState, deviceId } from '../../core/store/records';
import { devicePrefs } from '../../core/store/device-prefs';
import { problemButton, wireProblemButton } from '../../places';
import { cardContext } from '../checkoff/chore-list';
import { isLive } from '../../core/queries/chore-schedule/fields';
import { donePhotoViewer } from '../sendback/photo-viewer';
import { needsAttention, wireNeedsAttention, TOP_NOTICES, type ReminderSection } from './cards/needs-attention';
import { glanceStrip } from './cards/glance-strip';
import { eggsChart, milkChart } from './cards/production-charts';
import { photoStrip, type PhotoFilter } from './cards/photo-strip';
import { comingUp, homeFeedCard, moneyCard } from './cards/side-cards';
import { dayParts } from './day-parts';
import { homeChoreCard } from './home-card';
import { homeItems } from './items';
import { leavingEarlyButton } from '../done-by/done-by-markup';
import { occasionalCard } from '../done-by/occasional-card';
import { choreLanes } from './lanes';
import { dashboardLayout, kidLanesLayout, phoneHome, timelineLayout, type LayoutOptions } from './layouts';
import { hiddenFreqs, homeLayout, isWide, putAwayKeys, setHomeLayout, setPhoneLayout, toggleHiddenFreq } from './prefs';
import { stillToDo, stillToDoDialog } from './still-to-do';
import { HOME_FREQ_FILTERS, HOME_LAYOUTS, type DayPartKey, type HiddenKind, type WideLayout } from './tables';
import { wireHomeCards } from './wire-home';

/** What the Today page gives the home screen. */
export interface HomeParts {
  /** The Late and Today reminder sections, row by row. */
  tasks: ReminderSection[];
  /** The boards under the layout. */
  boards: string;
  wire: (root: HTMLElement) => void;
}

/** The kinds used by active, live chores; the chips show only when two or more are. */
export function usedKinds(state: AppState): HiddenKind[] {
  const used = new Set<string>();
  for (const chore of state.chores.values()) if (isLive(chore) && chore.every !== 'occ') used.add(chore.every);
  return HOME_FREQ_FILTERS.filter((f) => used.has(f.kind)).map((f) => f.kind);
}

function kindChips(state: AppState, hidden: ReadonlySet<HiddenKind>, narrow: boolean): string {
  const used = usedKinds(state);
  if (used.length < 2) return '';
  const chips = HOME_FREQ_FILTERS.filter((f) => used.includes(f.kind)).map((f) =>
    `<button type="button" class="chip hkind${hidden.has(f.kind) ? '' : ' on'}" data-kind="${esc(f.kind)}">${esc(narrow ? f.short : f.label)}</button>`).join('');
  return narrow ? chips : `<div class="hkinds"><span class="muted">Show:</span> ${chips}</div>`;
}

export function layoutChips(chosen: WideLayout, narrow: boolean): string {
  if (narrow) {
    return `<button type="button" class="chip hlayout${chosen === 'list' ? '' : ' on'}" data-phone="home">▦ Home</button>` +
      `<button type="button" class="chip hlayout${chosen === 'list' ? ' on' : ''}" data-phone="list">≡ List</button>`;
  }
  return '<span class="hchips"><span class="muted">Home:</span> ' + HOME_LAYOUTS.map((l) =>
    `<button type="button" class="chip hlayout${l.key === chosen ? ' on' : ''}" data-layout="${l.key}" title="${esc(`Show the home screen as ${l.label}`)}">${esc(`${l.icon} ${l.label}`)}</button>`).join('') + '</span>';
}

function pictureButton(narrow: boolean): string {
  return service('sendPictureDialog') ? `<button type="button" class="btn ghost" id="hPicture">${narrow ? 'Picture' : '📷 Send a picture'}</button>` : '';
}

export function wireLayoutChips(root: HTMLElement, redraw: () => void): void {
  for (const chip of $$<HTMLElement>('.hlayout', root)) {
    chip.addEventListener('click', () => {
      if (chip.dataset.layout) setHomeLayout(chip.dataset.layout as WideLayout);
      if (chip.dataset.phone) setPhoneLayout(chip.dataset.phone === 'list' ? 'list' : 'home');
      redraw();
    });
  }
}

/** The photo strip's chip, kept while the page is loaded. */
let photoFilter: PhotoFilter = 'all';

export function homeScreen(parts: HomeParts, redraw: () => void): void {
  const state = appState;
  const today = localToday();
  const now = clockNow();
  const narrow = !isWide();
  const layout = homeLayout();
  const parent = isParentMode(state);
  const hidden = hiddenFreqs();
  const items = homeItems(state, today, hidden);
  const lanes = choreLanes(state, items, today);
  const glance = dayParts(state, items, today);
  const away = putAwayKeys(today);
  const ctx = cardContext(state, true, today, now);
  const kids = devicePrefs().youth;
  const attention = needsAttention({ state, today, parent, kids, device: deviceId(), now }, parts.tasks);
  const occasional = occasionalCard(state, null, today, (i) => homeChoreCard(state, i, { who: true, skip: false }, ctx), 'card hocc');
  const options: LayoutOptions = {
    state, ctx, away, attention, occasional,
    feed: homeFeedCard(state, today), eggs: eggsChart(state, today), milk: milkChart(state, today),
    money: kids ? '' : moneyCard(state, today, parent), coming: comingUp(state, today),
    photos: photoStrip(state, items, parent, photoFilter), hour: new Date(now).getHours(),
  };
  const board = narrow ? phoneHome(lanes, items, options)
    : layout === 'lanes' ? kidLanesLayout(lanes, options)
      : layout === 'time' ? timelineLayout(lanes, items, options)
        : dashboardLayout(lanes, items, options);
  const doneKeys = lanes.flatMap((l) => l.done.map((i) => i.key)).filter((k, i, all) => all.indexOf(k) === i && !away.has(k));
  const awayLine = (doneKeys.length > 0
    ? `<button type="button" class="mini" id="hPutAll" data-keys="${esc(doneKeys.join(' '))}" title="Take the finished chores off this screen until tomorrow - they still count">📦 Put away all done (${doneKeys.length})</button>` : '') +
    (away.size > 0 ? ` <span class="muted">${esc(`${away.size} done chore${away.size > 1 ? 's' : ''} put away for today`)}</span> <button type="button" class="mini" id="hShowAway">Show them</button>` : '');
  const notices = cardsAt('home').filter((c) => TOP_NOTICES.has(c.key) && (!c.parentOnly || parent)).map((c) => drawCard(c, state)).join('');
  const top = narrow
    ? `<div class="htop narrow">${problemButton().replace('⚠ Report a problem', 'Problem')}${pictureButton(true)}${leavingEarlyButton(state, today, parent, true)}` +
      `${layoutChips('dash', true)}${kindChips(state, hidden, true)}</div>`
    : `<div class="htop"><div class="tbtns">${problemButton()}${pictureButton(false)}</div>${layoutChips(layout, false)}</div>`;
  const html = `<div class="today home ${narrow ? 'phone' : `wide ${layout}`}">${top}${narrow ? '' : kindChips(state, hidden, false)}` +
    notices + glanceStrip(glance, narrow) + (awayLine ? `<div class="hawayline">${awayLine}</div>` : '') + board + parts.boards + '</div>';
  pageShell(html, 'today');
  const root = appRoot();
  parts.wire(root);
  const wire = (el: HTMLElement): void => wireHomeCards(el, today, redraw);
  wire(root);
  wireNeedsAttention(root, redraw, parts.tasks, parts.wire);
  for (const card of cardsAt('home')) if (TOP_NOTICES.has(card.key)) card.wire?.(root, () => redraw());
  wireProblemButton(root);
  $('#hPicture', root)?.addEventListener('click', () => service('sendPictureDialog')?.({}, redraw));
  wireLayoutChips(root, redraw);
  for (const chip of $$<HTMLElement>('.hkind', root)) {
    chip.addEventListener('click', () => {
      toggleHiddenFreq(chip.dataset.kind as HiddenKind);
      redraw();
    });
  }
  const still = (part: DayPartKey | null) => () => {
    const now = appState;
    return { state: now, list: stillToDo(now, homeItems(now, today, hidden), today, part) };
  };
  $('#hRing', root)?.addEventListener('click', () => stillToDoDialog(still(null), ctx, wire));
  for (const chip of $$<HTMLElement>('.hpart', root)) {
    chip.addEventListener('click', () => stillToDoDialog(still(chip.dataset.part as DayPartKey), ctx, wire));
  }
  for (const img of $$<HTMLImageElement>('.hstripphoto', root)) {
    img.addEventListener('click', () => donePhotoViewer(img.dataset.cid ?? '', img.dataset.date ?? ''));
  }
  fillPictures(root, { within: '.hphotos' });
  wirePhotoFilter(root, redraw);
}

function wirePhotoFilter(root: HTMLElement, redraw: () => void): void {
  const strip = $<HTMLElement>('.hphotos', root);
  if (!strip) return;
  for (const chip of $$<HTMLElement>('[data-pf]', strip)) {
    chip.addEventListener('click', () => {
      photoFilter = chip.dataset.pf ?? 'all';
      redraw();
    });
  }
}
