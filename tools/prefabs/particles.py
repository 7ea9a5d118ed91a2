"""One particle emitter's settings (engine/particles/particle_system.h), written as a ParticleSystem."""

import math
from dataclasses import dataclass

from nodes import component
from xml_out import El

TEXTURES = "Textures/fx/"


@dataclass(frozen=True)
class Emitter:
    texture: str                      # a picture of Textures/fx/
    start: str                        # colours "#rrggbb[aa]"
    end: str
    lifetime: tuple[float, float]
    speed: tuple[float, float]
    size: tuple[float, float]         # edge length at birth and at death
    direction: tuple[float, float] = (0, 360)
    burst: int = 0
    rate: float = 0
    duration: float = 1
    loop: bool = False
    gravity: tuple[float, float] = (0, 0)
    additive: bool = True
    space: str = "world"

    @property
    def most_alive(self) -> int:
        """Room for every particle that can be alive at once, and no more."""
        longest = self.lifetime[1]
        if self.loop:  # emission never pauses, and bursts of later cycles join the living
            alive = self.burst * math.ceil(longest / self.duration) + self.rate * longest
        else:
            alive = self.burst + self.rate * min(self.duration, longest)
        return max(1, math.ceil(alive))

    def component(self) -> El:
        return component("ParticleSystem", duration=self.duration, loop=self.loop, burst=self.burst,
                         rate=self.rate, lifetime=self.lifetime, speed=self.speed, direction=self.direction,
                         size=self.size, startColor=self.start, endColor=self.end, gravity=self.gravity,
                         texture=TEXTURES + self.texture, blend="additive" if self.additive else "alpha",
                         maxParticles=self.most_alive, space=self.space)
