// The farm's words for its parent devices and helper phones.
export {
  DEFAULT_ROLE_WORDS, ROLE_CHOICES, pluralWord, articleFor, roleWords, defaultRoleWords, rewriteRoleWords, applyRoleWords,
} from './words';
export { rewriteRoleWordsIn, watchRoleWords } from './page-words';
export { roleWordsCard, wireRoleWordsCard } from './role-words-card';
