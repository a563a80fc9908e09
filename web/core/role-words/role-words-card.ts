// The Settings card where the farm names its parent devices and helper phones.
import { $ } from '../kit/dom';
import { holdTyping } from '../kit/held-typing';
import { esc } from '../kit/escape';
import type { RoleWords } from '../state/farm-settings';
import { articleFor, pluralWord, ROLE_CHOICES } from './words';

const OWN = '__own';

function roleSelect(id: 'wP' | 'wH', choices: readonly string[], current: { one: string; many: string }): string {
  const match = choices.find((c) => c.toLowerCase() === current.one);
  const options = choices.map((c) => `<option value="${esc(c)}"${c === match ? ' selected' : ''}>${esc(c)}</option>`);
  options.push(`<option value="${OWN}"${match ? '' : ' selected'}>Type your own…</option>`);
  return `<select id="${id}">${options.join('')}</select>` +
    `<span id="${id}Own"${match ? ' hidden' : ''}>` +
    `<input type="text" id="${id}One" placeholder="One (E.g. Ranch boss)" value="${match ? '' : esc(current.one)}">` +
    `<input type="text" id="${id}Many" placeholder="More than one" value="${match ? '' : esc(current.many)}"></span>`;
}

export function roleWordsCard(words: RoleWords): string {
  return '<div class="card nowords" id="roleWordsCard"><h3>What we call them</h3>' +
    '<p class="muted">The PC and the main phones are called <b>parent devices</b>; the other phones are ' +
    '<b>helper phones</b>. Call them what fits your farm - it changes on every phone and PC.</p>' +
    `<label for="wP">The main ones</label>${roleSelect('wP', ROLE_CHOICES.parent, words.parent)}` +
    `<label for="wH">The others</label>${roleSelect('wH', ROLE_CHOICES.helper, words.helper)}` +
    '<p class="muted" id="wPrev"></p><button type="button" class="btn" id="wSave">Save</button></div>';
}

type Role = { one: string; many: string } | null;

function wireRole(root: ParentNode, id: 'wP' | 'wH', changed: () => void): () => Role {
  const select = $<HTMLSelectElement>(`#${id}`, root)!;
  const own = $<HTMLElement>(`#${id}Own`, root)!;
  const one = $<HTMLInputElement>(`#${id}One`, root)!;
  const many = $<HTMLInputElement>(`#${id}Many`, root)!;
  let manyFilled = many.value === '' || many.value === pluralWord(one.value);
  select.addEventListener('change', () => {
    own.hidden = select.value !== OWN;
    changed();
  });
  one.addEventListener('input', () => {
    if (manyFilled) many.value = pluralWord(one.value);
    changed();
  });
  many.addEventListener('input', () => {
    manyFilled = many.value === '';
    changed();
  });
  return () => {
    if (select.value !== OWN) return { one: select.value.toLowerCase(), many: pluralWord(select.value).toLowerCase() };
    const o = one.value.trim().toLowerCase();
    if (!o) return null;
    return { one: o, many: many.value.trim().toLowerCase() || pluralWord(o).toLowerCase() };
  };
}

const capital = (text: string): string => text.charAt(0).toUpperCase() + text.slice(1);

export function wireRoleWordsCard(save: (change: { words: RoleWords }) => unknown, root: ParentNode = document): void {
  const card = $<HTMLElement>('#roleWordsCard', root);
  if (card) holdTyping(card);
  const preview = $<HTMLElement>('#wPrev', root);
  const read: { parent?: () => Role; helper?: () => Role } = {};
  const show = (): void => {
    const p = read.parent?.();
    const h = read.helper?.();
    if (!preview) return;
    preview.textContent = p && h
      ? `Like this: "Ask ${articleFor(p.one)} ${p.one} to approve it." · "The ${p.many}' phones get the pop-up." · ` +
        `"${capital(articleFor(h.one))} ${h.one} phone can fix its own entries for 24 hours."`
      : '';
  };
  read.parent = wireRole(root, 'wP', show);
  read.helper = wireRole(root, 'wH', show);
  show();
  $('#wSave', root)?.addEventListener('click', () => {
    const parent = read.parent?.();
    const helper = read.helper?.();
    if (parent && helper) void save({ words: { parent, helper } });
  });
}
