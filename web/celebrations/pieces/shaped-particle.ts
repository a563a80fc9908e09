// A particle drawn with a scene's own shape (a leaf, a present) in place of the kit's: the particle
// moves and turns the new group as it would its own element.
import type { Particle, ParticleOptions, ParticleSet } from '../kit/particles';
import { el } from '../kit/svg';

export function shapedParticle(parts: ParticleSet, opts: ParticleOptions, markup: string): Particle {
  const particle = parts.add(opts);
  const shape = el('g', {});
  shape.innerHTML = markup;
  particle.el.replaceWith(shape);
  particle.el = shape;
  return particle;
}
