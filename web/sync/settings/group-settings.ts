// The Settings page's folding groups, the filter box and "Open all" / "Close all".
import { esc } from '../../core/kit/escape';
import { $, $$ } from '../../core/kit/dom';
import { devicePrefs, setDevicePrefs } from '../../core/store/device-prefs';
import { SETTINGS_GROUPS } from './groups';
import { matchesAtWordStart, plainTitle, settingsGroupOf } from './group-of';

/** The filter typed on the page: kept while the program runs, so a redraw keeps it. */
let filterText = '';

export function settingsFilter(): string {
  return filterText;
}

/** A card's title: the text of its first heading, without the elements nested in it. */
export function cardTitle(card: Element): string {
  const heading = card.querySelector('h1, h2, h3, h4');
  if (!heading) return '';
  let text = '';
  for (const node of heading.childNodes) if (node.nodeType === Node.TEXT_NODE) text += node.textContent ?? '';
  return text.trim();
}

const searchTexts = new WeakMap<Element, string>();

/** A card's words for the filter: its text pieces joined by blanks, so that no two words run together. */
function searchText(card: Element): string {
  let text = searchTexts.get(card);
  if (text === undefined) {
    const parts: string[] = [];
    const walker = document.createTreeWalker(card, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) parts.push(node.textContent ?? '');
    text = parts.join(' ');
    searchTexts.set(card, text);
  }
  return text;
}

function storedOpen(): string[] {
  const open = devicePrefs().setOpen;
  return Array.isArray(open) ? open.filter((k): k is string => typeof k === 'string') : [];
}

function sectionsOf(root: ParentNode): HTMLDetailsElement[] {
  return $$<HTMLDetailsElement>('details.setgroup', root);
}

function storeOpenSections(root: ParentNode): void {
  setDevicePrefs({ setOpen: sectionsOf(root).filter((d) => d.open).map((d) => d.dataset.group ?? '') });
}

/** Shows the cards and groups that match the filter; an empty filter brings back the stored open groups. */
function applyFilter(root: ParentNode, text: string): void {
  const filter = text.trim().toLowerCase();
  let any = false;
  for (const section of sectionsOf(root)) {
    const groupTitle = section.dataset.title ?? '';
    let shown = 0;
    for (const card of $$<HTMLElement>('.setcards > *', section)) {
      const show = filter === '' || matchesAtWordStart(searchText(card), filter) || matchesAtWordStart(groupTitle, filter);
      card.hidden = !show;
      if (show) shown++;
    }
    section.hidden = filter !== '' && shown === 0;
    if (filter !== '') section.open = shown > 0;
    if (shown > 0) any = true;
  }
  const none = $<HTMLElement>('#setNone', root);
  if (none) none.hidden = filter === '' || any;
}

function restoreOpen(root: ParentNode): void {
  const open = new Set(storedOpen());
  for (const section of sectionsOf(root)) section.open = open.has(section.dataset.group ?? '');
}

function groupSection(key: string, cards: readonly { el: HTMLElement; title: string }[], open: boolean): string {
  const group = SETTINGS_GROUPS.find((g) => g.key === key)!;
  const titles = cards.map((c) => esc(plainTitle(c.title))).join(' · ');
  return (
    `<details class="setgroup" id="sg-${esc(key)}" data-group="${esc(key)}" data-title="${esc(group.title)}"${open ? ' open' : ''}>` +
    `<summary><span class="sgicon">${esc(group.icon)}</span> <b>${esc(group.title)}</b> <small class="muted">${titles}</small></summary>` +
    `<div class="setcards cols"></div></details>`
  );
}

/** Replaces the column of cards by the groups; with a group key, that group opens (and the filter clears). */
export function groupSettings(column: HTMLElement, groupKey?: string): void {
  const cards = [...column.children].filter((el): el is HTMLElement => el instanceof HTMLElement);
  const byGroup = new Map<string, { el: HTMLElement; title: string }[]>();
  for (const el of cards) {
    const title = cardTitle(el);
    const key = settingsGroupOf(title);
    if (!byGroup.has(key)) byGroup.set(key, []);
    byGroup.get(key)!.push({ el, title });
  }
  if (groupKey) filterText = '';
  const open = new Set(storedOpen());
  if (groupKey) open.add(groupKey);

  const bar =
    `<div class="setbar"><input id="setFind" type="search" placeholder="🔎 Find a setting (E.g. PIN, sync, logo)" value="${esc(filterText)}">` +
    `<button class="btn ghost" id="setOpenAll" type="button">Open all</button>` +
    `<button class="btn ghost" id="setCloseAll" type="button">Close all</button>` +
    `<p id="setNone" class="muted" hidden>No setting matches that.</p></div>`;
  let html = bar;
  for (const group of SETTINGS_GROUPS) {
    const members = byGroup.get(group.key);
    if (members?.length) html += groupSection(group.key, members, open.has(group.key));
  }
  column.innerHTML = html;
  for (const group of SETTINGS_GROUPS) {
    const holder = $<HTMLElement>(`#sg-${group.key} .setcards`, column);
    for (const member of byGroup.get(group.key) ?? []) holder?.append(member.el);
  }
  wireGroups(column, groupKey);
}

function wireGroups(column: HTMLElement, groupKey?: string): void {
  for (const section of sectionsOf(column)) {
    section.addEventListener('toggle', () => {
      if (filterText.trim() === '') storeOpenSections(column);
    });
  }
  const find = $<HTMLInputElement>('#setFind', column);
  find?.addEventListener('input', () => {
    const was = filterText.trim();
    filterText = find.value;
    if (was !== '' && filterText.trim() === '') {
      applyFilter(column, '');
      restoreOpen(column);
    } else {
      applyFilter(column, filterText);
    }
  });
  const all = (open: boolean): void => {
    filterText = '';
    if (find) find.value = '';
    applyFilter(column, '');
    for (const section of sectionsOf(column)) section.open = open;
    storeOpenSections(column);
  };
  $('#setOpenAll', column)?.addEventListener('click', () => all(true));
  $('#setCloseAll', column)?.addEventListener('click', () => all(false));
  if (filterText.trim() !== '') applyFilter(column, filterText);
  if (groupKey) {
    setTimeout(() => document.getElementById(`sg-${groupKey}`)?.scrollIntoView({ block: 'start', behavior: 'smooth' }), 50);
  }
}
