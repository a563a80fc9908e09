// The animals subsystem's pages, cards, services and hooks.
import { registerFixWording } from '../core/fixes/fix-hooks';
import { sentenceCase } from './species';

registerFixWording('headingCase', sentenceCase);
