// Puts the farm's role words into the drawn page: text nodes and the title,
// placeholder and aria-label attributes, never what the user types.
import type { RoleWords } from '../state/farm-settings';
import { defaultRoleWords, rewriteRoleWords, roleWords } from './words';

const ATTRIBUTES = ['title', 'placeholder', 'aria-label'] as const;
/** Elements whose whole content is left alone. */
const SKIPPED = 'script, style, [contenteditable]:not([contenteditable="false"]), .nowords, .pedsheet, .pedigree';
/** Elements whose content is typed text: only their attributes are rewritten. */
const TYPED = 'input, textarea, select';

function rewriteAttributes(el: Element, words: RoleWords): void {
  for (const name of ATTRIBUTES) {
    const value = el.getAttribute(name);
    if (!value) continue;
    const next = rewriteRoleWords(value, words);
    if (next !== value) el.setAttribute(name, next);
  }
}

function rewriteText(node: Text, words: RoleWords): void {
  const next = rewriteRoleWords(node.data, words);
  if (next !== node.data) node.data = next;
}

function skipped(el: Element | null): boolean {
  return el !== null && el.closest(SKIPPED) !== null;
}

function walk(node: Node, words: RoleWords): void {
  if (node.nodeType === Node.TEXT_NODE) {
    rewriteText(node as Text, words);
    return;
  }
  if (node.nodeType !== Node.ELEMENT_NODE) return;
  const el = node as Element;
  if (el.matches(SKIPPED)) return;
  rewriteAttributes(el, words);
  if (el.matches(TYPED)) return;
  for (let child = el.firstChild; child; child = child.nextSibling) walk(child, words);
}

/** Rewrites the role words under root (root itself included). */
export function rewriteRoleWordsIn(root: Node, words: RoleWords = roleWords()): void {
  const parent = root.nodeType === Node.ELEMENT_NODE ? (root as Element).parentElement : root.parentElement;
  if (skipped(parent) || parent?.closest(TYPED)) return;
  walk(root, words);
}

let watching = false;

/** Rewrites the page body now and every node added to it later; nothing while the words are the defaults. */
export function watchRoleWords(): void {
  if (watching) return;
  watching = true;
  const now = roleWords();
  if (!defaultRoleWords(now)) rewriteRoleWordsIn(document.body, now);
  new MutationObserver((records) => {
    const words = roleWords();
    if (defaultRoleWords(words)) return;
    for (const record of records) {
      for (const node of Array.from(record.addedNodes)) if (node.isConnected) rewriteRoleWordsIn(node, words);
    }
  }).observe(document.body, { childList: true, subtree: true });
}
