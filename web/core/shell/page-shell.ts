// The frame of every page: header with the logo, page and farm name, the bar or the menu, and main.
import { esc } from '../kit/escape';
import { $, $$ } from '../kit/dom';
import { wireFields } from '../kit/date-fields';
import { focusIn, giveFocusBack } from '../kit/kept-focus';
import { foldsLeft, keepFolds } from '../kit/kept-folds';
import { keepRefusals, refusalsLeft } from '../kit/kept-refusals';
import { rerender } from '../kit/render-hook';
import { troubleLog } from '../kit/trouble-log';
import { errorText } from '../error-text';
import { appState } from '../store/records';
import { devicePrefs, setDevicePrefs } from '../store/device-prefs';
import { HELP_SECTIONS, NAV_ITEMS, WIDE_PAGES, type NavItem } from './nav-items';
import { service } from './service-registry';
import { syncLine } from './sync-line';
import { watchHeaderHeight } from './header-room';
import { applyTheme, isDarkTheme } from './theme';
import { todayBadge } from './today-badge';

/** The one element that receives every page. */
export function appRoot(): HTMLElement {
  const root = document.getElementById('app');
  if (!root) throw new Error('the page has no #app element');
  return root;
}

/**
 * A part of the frame worked out from the records: the frame draws without it (fallback) when
 * the records make it fail, so the header and the navigation always draw.
 */
function framePart<T>(what: string, work: () => T, fallback: T): T {
  try {
    return work();
  } catch (err) {
    troubleLog(`${what} couldn't be worked out: ${errorText(err)}`);
    return fallback;
  }
}

function hasPaddocks(): boolean {
  const paddockList = service('paddockList');
  return paddockList ? framePart('the paddock list', () => paddockList(appState).length > 0, false) : false;
}

/** The farm's name as stored; nothing when it is not text. */
function farmName(): string {
  const name: unknown = appState.farm.name;
  return typeof name === 'string' ? name : '';
}

/** The entries shown for a page: Pastures only on its own page or when the farm has paddocks. */
export function navItemsFor(key: string): NavItem[] {
  const pastures = key === 'pastures' || hasPaddocks();
  return NAV_ITEMS.filter((item) => item.key !== 'pastures' || pastures);
}

function navLinks(key: string, badge: string): string {
  return navItemsFor(key)
    .map((item) => {
      const section = item.key === 'help' ? HELP_SECTIONS[key] : undefined;
      const href = section ? `#/help/${encodeURIComponent(section)}` : `#/${item.key}`;
      return (
        `<a href="${esc(href)}"${item.key === key ? ' class="on"' : ''}>` +
        `<span class="ni">${esc(item.icon)}</span>${esc(item.label)}${item.key === 'today' ? badge : ''}</a>`
      );
    })
    .join('');
}

function frameHtml(content: string, key: string): string {
  const youth = key === 'youth';
  const entry = NAV_ITEMS.find((item) => item.key === key);
  const title = !youth && entry && entry.key !== 'today' ? entry.label : 'Barnlow';
  const dark = isDarkTheme();
  const badge = youth ? '' : framePart("today's badge", todayBadge, '');
  let html =
    `<header class="top"><a class="brand" href="#/today" title="Home"><span class="logo"><img src="logo.png" alt=""></span>` +
    `<span><b>${esc(title)}</b><small>${esc(farmName())}</small></span></a>`;
  if (!youth) {
    html +=
      `<nav class="wide">${navLinks(key, badge)}</nav>` +
      `<button type="button" class="modebtn wide" id="modeBtn2" title="Light / Dark mode">${dark ? '☀' : '🌙'}</button>` +
      `<div class="menuwrap"><a class="todaybtn${key === 'today' ? ' on' : ''}" href="#/today" title="Today">☀${badge}</a>` +
      `<button type="button" class="burger" id="burger" aria-label="Menu" aria-expanded="false">☰</button></div>`;
  }
  html += '</header>';
  if (!youth) {
    html +=
      `<div class="menu hidden" id="menu"><nav class="drop">${navLinks(key, badge)}` +
      `<button type="button" class="modebtn" id="modeBtn">${dark ? '☀ Light mode' : '🌙 Dark mode'}</button>` +
      `${syncLine()}</nav></div>`;
  }
  return html + `<main${WIDE_PAGES.has(key) ? ' class="wide"' : ''}>${content}</main>`;
}

function wireMenu(root: HTMLElement): void {
  const burger = $<HTMLButtonElement>('#burger', root);
  const menu = $('#menu', root);
  const header = $('header.top', root);
  if (!burger || !menu || !header) return;
  const close = () => {
    menu.classList.add('hidden');
    burger.textContent = '☰';
    burger.setAttribute('aria-expanded', 'false');
  };
  burger.addEventListener('click', () => {
    if (!menu.classList.contains('hidden')) {
      close();
      return;
    }
    menu.style.top = `${Math.round(header.getBoundingClientRect().bottom)}px`;
    menu.classList.remove('hidden');
    burger.textContent = '✕';
    burger.setAttribute('aria-expanded', 'true');
  });
  menu.addEventListener('click', (event) => {
    const target = event.target as Element;
    if (target === menu || target.closest('a')) close();
  });
}

function toggleTheme(): void {
  setDevicePrefs({ theme: isDarkTheme() ? 'light' : 'dark' });
  applyTheme();
  rerender();
}

/** Where the page was last drawn, so that a page drawn again in place can be told from a new one. */
let drawnAt: string | null = null;

/**
 * Writes the frame and the content into the app root and wires it. A page drawn again in place (a
 * box that stored itself, a sync) gives the field the person is in back to them, caret and all, so
 * the keys they type next don't go into the drawing that was replaced, keeps the folding parts
 * they opened or closed as they left them, and the refusal they were just shown under its field.
 */
export function pageShell(content: string, key: string): void {
  document.body.classList.toggle('barn', !!appState.farm.barn);
  document.body.classList.toggle('kids', devicePrefs().youth);
  const root = appRoot();
  const here = `${devicePrefs().youth ? 'kids' : ''}${location.hash}`;
  const again = here === drawnAt;
  const typing = again ? focusIn(root) : null;
  const folds = again ? foldsLeft(root) : null;
  const refusals = again ? refusalsLeft(root) : [];
  drawnAt = here;
  root.innerHTML = frameHtml(content, key);
  keepFolds(root, folds);
  wireMenu(root);
  for (const button of $$('#modeBtn, #modeBtn2', root)) button.addEventListener('click', toggleTheme);
  wireFields(root);
  watchHeaderHeight($('header.top', root));
  // Once the page's own drawing is over: it may still move its parts about (groups, pages of rows).
  if (refusals.length > 0) queueMicrotask(() => keepRefusals(root, refusals));
  if (typing) queueMicrotask(() => giveFocusBack(root, typing));
}
